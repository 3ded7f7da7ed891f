#include "engine/assets/FileBytes.h"

#include <array>
#include <fstream>
#include <utility>

namespace engine {

FileError::FileError(std::filesystem::path file, bool opened)
    : std::runtime_error(file.generic_string() + (opened ? ": cannot be read" : ": cannot be opened")),
      _file(std::move(file)),
      _opened(opened) {}

std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw FileError(file, false);
    }
    // A read that fails sets badbit (the stream catches the fault), where a whole file ends at eof.
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (!in.eof() || in.bad()) {
        throw FileError(file, true);
    }
    return bytes;
}

}  // namespace engine
