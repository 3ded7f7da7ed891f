/*
 * Checks that a file is returned as exactly the bytes on disk, and that a failure throws an error
 * holding the path and whether the file had been opened.
 */
#include "engine/assets/FileBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(FileBytesTest, AFileIsReadWholeByteForByte) {
    TempFolder folder;
    // Every byte value, NULs and CR LF included, over more than one read's worth.
    std::string bytes;
    for (int i = 0; i < 300'000; ++i) {
        // 7 and 256 share no factor, so each run of 256 steps gives every byte value once.
        bytes.push_back(static_cast<char>(i * 7 % 256));
    }
    bytes += "\r\n\x1a";
    // Binary mode, so no platform translates the line ends while writing.
    std::ofstream(folder / "Face.ttf", std::ios::binary) << bytes;
    // Opening for output is enough to create the empty file.
    std::ofstream(folder / "Empty.txt", std::ios::binary);

    EXPECT_EQ(ReadFileBytes(folder / "Face.ttf"), bytes);
    EXPECT_EQ(ReadFileBytes(folder / "Empty.txt"), "");
}

TEST(FileBytesTest, AFileThatCannotBeOpenedOrReadIsAnErrorNamingIt) {
    TempFolder folder;
    struct Case {
        std::filesystem::path file;
        bool opened;
        const char* says;
    };
    const Case cases[] = {
        {folder / "Missing.svg", false, ": cannot be opened"},
        {folder.Path(), true, ": cannot be read"},  // a folder opens, but fails on the first read
    };
    for (const Case& c : cases) {
        try {
            ReadFileBytes(c.file);
            ADD_FAILURE() << c.file << " was read";
        } catch (const FileError& error) {
            EXPECT_EQ(error.File(), c.file);
            EXPECT_EQ(error.Opened(), c.opened) << c.file;
            // The message spells the path with forward slashes on every platform.
            EXPECT_EQ(error.what(), c.file.generic_string() + c.says);
        }
    }
}

}  // namespace
}  // namespace engine
