/*
 * Runs the preferences store on real files in a temporary folder, mostly by closing one store and
 * opening another on the same folder to see what was kept. Reads are answered with the latest
 * values even while they cannot be saved, Commit hands a frame's changes over, and Flush is used
 * where a test must know that they have landed; closing the store saves what is left. Damaged
 * files, a held lock, a folder that cannot be made and failing writes are each brought about on
 * purpose. Reports from the store are collected to check that a lasting problem is told once.
 */
#include "engine/platform/SqlitePreferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>
#include <vector>

#include "engine/platform/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;

/// Collects what the store reports, instead of standard error, and checks that it is told on the test's thread.
struct Reports {
    std::vector<std::string> lines;
    std::thread::id told = std::this_thread::get_id();
    // The returned function holds a pointer to this object, so the tests declare their Reports
    // before the store, which is then destroyed first.
    SqlitePreferences::Report Sink() {
        return [this](std::string_view line) {
            EXPECT_EQ(std::this_thread::get_id(), told) << line;
            lines.emplace_back(line);
        };
    }
};

// Read in binary, so that a file can be compared byte for byte with its earlier content.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Finds the databases that were moved aside. Their -wal companions are skipped, so that each
// damaged database counts once.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(SqlitePreferences, KeepsEntriesAcrossLaunchesWithKeysAndValuesAsWritten) {
    TempFolder folder;
    // Used both as key and as value; the quotes and the statement come back unchanged only if the
    // text is treated as data and not as part of the SQL.
    const std::string awkward = "it's\"; DROP TABLE preferences; --";
    {
        SqlitePreferences store(folder.Path());
        store.SetInt("coins", 5);
        // This is -(2^53 + 1), which a double cannot hold, so a detour through floating point
        // would change it.
        store.SetInt("coins", -9007199254740993);
        store.SetString(awkward, awkward);
        store.SetString("gone", "x");
        store.SetString("empty", "");
        EXPECT_TRUE(store.Commit());
        store.DeleteKey("gone");
        // This and the deletion above come after the last Commit and are saved only because the
        // store writes them as it closes.
        store.SetString("late", "written while shutting down");
    }
    SqlitePreferences store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), -9007199254740993);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("late"), "written while shutting down");
    // An entry of the other kind reads as the fallback.
    EXPECT_EQ(store.GetString("coins", "none"), "none");
    EXPECT_EQ(store.GetInt(awkward, 7), 7);
}

TEST(SqlitePreferences, DeleteAllThenWritesLandTogether) {
    TempFolder folder;
    {
        SqlitePreferences store(folder.Path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.Commit();
        store.DeleteAll();
        // Set after the clearing but within the same commit, so the order inside one frame counts:
        // were the clearing applied last, `b` would be lost along with `a`.
        store.SetInt("b", 3);
        store.Commit();
    }
    SqlitePreferences store(folder.Path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 3);
}

/// A launch that sets `coins`; the copy of the last good launch is taken as it opens, before the new value.
void Launch(const std::filesystem::path& folder, std::int64_t coins) {
    SqlitePreferences store(folder, [](std::string_view) {});
    // No Commit is needed, since closing the store at the end of the function saves the value.
    store.SetInt("coins", coins);
}

struct Damage {
    const char* name;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing.
    void (*spoil)(const std::filesystem::path& file);
    bool lastGoodToo;
    std::int64_t expected;  // what the store holds after the damaged launch
};

TEST(SqlitePreferences, DamagedFileIsMovedAsideAndTheLastGoodCopyTakesItsPlace) {
    const Damage cases[] = {
        {"not a database", [](const std::filesystem::path& file) { WriteFile(file, "certainly not SQLite\n"); }, false,
         1},
        {"pages overwritten",
         [](const std::filesystem::path& file) {
             std::string bytes = ReadFile(file);
             ASSERT_GT(bytes.size(), 4096U);
             // The first 4104 bytes stay as they were, SQLite's header among them, so the file
             // still looks like a database and the damage shows only further in. The size check
             // above makes sure that there is something to overwrite.
             for (std::size_t i = 4096 + 8; i < bytes.size(); ++i) {
                 bytes[i] = static_cast<char>(i * 7);
             }
             WriteFile(file, bytes);
         },
         false, 1},
        {"last good copy damaged too",
         [](const std::filesystem::path& file) { WriteFile(file, "certainly not SQLite\n"); }, true, 0},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        TempFolder folder;
        const auto file = folder / SqlitePreferences::FileName;
        // Leaves coins at 1. The next store copies that state as it opens and then saves 2, so a
        // recovery from the copy gives 1, and one with no usable copy gives the fallback 0.
        Launch(folder.Path(), 1);
        {
            // Enough entries for several pages, so that overwriting pages hits the table.
            SqlitePreferences store(folder.Path());
            for (int i = 0; i < 400; ++i) {
                store.SetString("filler" + std::to_string(i), std::string(40, 'f'));
            }
            store.SetInt("coins", 2);
        }
        std::error_code ec;
        // SQLite would otherwise take intact pages from a leftover write-ahead log and hide the
        // damage. The error code keeps a log that is not there from throwing.
        std::filesystem::remove(file.string() + "-wal", ec);
        damage.spoil(file);
        if (damage.lastGoodToo) {
            damage.spoil(file.string() + SqlitePreferences::LastGoodSuffix);
        }
        // Must be read before the store opens, because opening moves the file away.
        const std::string spoiled = ReadFile(file);

        Reports reports;
        SqlitePreferences store(folder.Path(), reports.Sink());
        EXPECT_EQ(store.GetInt("coins"), damage.expected);
        ASSERT_FALSE(reports.lines.empty());
        EXPECT_NE(reports.lines[0].find("damaged"), std::string::npos) << reports.lines[0];
        const auto aside = AsideFiles(folder.Path());
        // With the last good copy spoiled too, both files are moved aside and neither is thrown
        // away.
        ASSERT_EQ(aside.size(), damage.lastGoodToo ? 2U : 1U);
        bool kept = false;
        for (const auto& path : aside) {
            // Directory entries come in no set order, so it is enough that one of the files
            // matches.
            kept = kept || ReadFile(path) == spoiled;
        }
        EXPECT_TRUE(kept) << "the damaged file must be kept as it was";
        // After a recovery the store must be fully usable, not merely readable.
        store.SetInt("coins", 3);
        EXPECT_TRUE(store.Commit());
    }
}

TEST(SqlitePreferences, SecondGameOnTheSameFolderIsRefused) {
    TempFolder folder;
    // Held by pointer so that the first store can be closed halfway through, which is what lets
    // the folder be opened again.
    auto first = std::make_unique<SqlitePreferences>(folder.Path());
    first->SetInt("coins", 4);
    first->Commit();
    EXPECT_THROW(SqlitePreferences second(folder.Path()), SaveFolderInUse);
    EXPECT_EQ(first->GetInt("coins"), 4);
    first.reset();
    SqlitePreferences second(folder.Path());
    EXPECT_EQ(second.GetInt("coins"), 4);
}

TEST(SqlitePreferences, FolderThatCannotBeMadeIsReportedOnceAndTriedAgain) {
    TempFolder folder;
    // A regular file stands where a parent folder is needed, so creating `saves` below it fails
    // until the file is removed.
    const auto blocker = folder / "blocker";
    WriteFile(blocker, "a file where the save folder should go");
    const auto saves = blocker / "saves";
    Reports reports;
    {
        SqlitePreferences store(saves, reports.Sink());
        EXPECT_FALSE(store.Connected());
        store.SetInt("coins", 8);
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(reports.lines.size(), 1U);
        EXPECT_EQ(store.GetInt("coins"), 8);

        std::filesystem::remove(blocker);
        // Flush tries the whole opening again: it makes the folder and saves the 8 that was held
        // in memory. The second report is the one for the recovery.
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(reports.lines.size(), 2U);
    }
    SqlitePreferences store(saves);
    EXPECT_EQ(store.GetInt("coins"), 8);
}

TEST(SqlitePreferences, ASaveWhoseLockCannotBeTakenAtLaunchIsStillReadAndLaterWrittenOnto) {
    TempFolder folder;
    {
        SqlitePreferences store(folder.Path());
        store.SetInt("coins", 8);
        store.SetString("quest", "done");
        ASSERT_TRUE(store.Flush());
    }
    const auto lock = folder / (std::string(SqlitePreferences::FileName) + SqlitePreferences::LockSuffix);
    std::filesystem::remove(lock);
    // A directory of the same name makes opening the lock file fail without touching the save
    // itself.
    std::filesystem::create_directory(lock);  // the lock file cannot be opened
    Reports reports;
    {
        SqlitePreferences store(folder.Path(), reports.Sink());
        EXPECT_FALSE(store.Connected());
        EXPECT_EQ(store.GetInt("coins"), 8);
        EXPECT_EQ(store.GetString("quest"), "done");
        // Changed while the lock is still missing, so the change has to wait. When it is written
        // later it must join the entries already in the file, or `quest` would be lost.
        store.SetInt("coins", 9);
        std::filesystem::remove(lock);
        EXPECT_TRUE(store.Flush());
    }
    SqlitePreferences store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 9);
    EXPECT_EQ(store.GetString("quest"), "done");
}

/// Limits how large this process may grow a file, as a full disk would, until it goes out of scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        // By default, growing a file past the limit raises SIGXFSZ, which ends the process. With
        // the signal ignored, the write fails with an error that the store can handle.
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise it again
        // without special rights. The limit holds for the whole process, whichever thread does the
        // writing.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the old handler returns, so that no write can meet the limit
        // with the default handling in place.
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
    void (*_previousHandler)(int) = nullptr;
};

TEST(SqlitePreferences, FailedWriteIsReportedOnceAndTriedAgainWithLaterChanges) {
    TempFolder folder;
    Reports reports;
    // At 512 KiB this value cannot fit under the limit of 64 KiB set below, so the write is bound
    // to fail.
    const std::string large(512 * 1024, 'w');
    {
        SqlitePreferences store(folder.Path(), reports.Sink());
        store.SetInt("coins", 1);
        store.SetInt("gems", 1);
        // Saved before the limit applies, so that the later deletion of `gems` has an entry in the
        // file to remove.
        ASSERT_TRUE(store.Flush());
        {
            FileSizeLimit full(64 * 1024);
            store.SetString("large", large);
            store.SetInt("coins", 2);
            EXPECT_FALSE(store.Flush());
            ASSERT_EQ(reports.lines.size(), 1U);
            EXPECT_NE(reports.lines[0].find("cannot write"), std::string::npos) << reports.lines[0];
            // Later frames join the changes that wait, and every commit tries them again.
            store.SetInt("coins", 3);
            store.DeleteKey("gems");
            EXPECT_FALSE(store.Commit());
            EXPECT_FALSE(store.Flush());
            EXPECT_EQ(reports.lines.size(), 1U);
            EXPECT_TRUE(store.HasPendingChanges());
            // Reads give the newest value although none of it has reached the file.
            EXPECT_EQ(store.GetInt("coins"), 3);
        }
        // The limit ended with the block above. This one write brings the large text, the last
        // value of coins and the deletion together.
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.HasPendingChanges());
        ASSERT_EQ(reports.lines.size(), 2U);
        EXPECT_EQ(reports.lines[1], "preferences: saving works again");
    }
    SqlitePreferences store(folder.Path());
    EXPECT_EQ(store.GetInt("coins"), 3);
    EXPECT_FALSE(store.HasKey("gems"));
    EXPECT_EQ(store.GetString("large"), large);
}

TEST(SqlitePreferences, FramesLandWholeAndInOrderWhileTheGamePlaysOn) {
    TempFolder folder;
    const auto file = folder / SqlitePreferences::FileName;
    constexpr int Keys = 16;
    constexpr std::int64_t Frames = 400;
    std::int64_t seen = 0;
    {
        SqlitePreferences store(folder.Path());
        for (std::int64_t frame = 1; frame <= Frames; ++frame) {
            for (int k = 0; k < Keys; ++k) {
                store.SetInt("wallet/" + std::to_string(k), frame);
            }
            if (frame % 2 != 0) {
                store.SetInt("odd", frame);
            } else {
                store.DeleteKey("odd");
            }
            store.Commit();
            // What another reader of the file sees between two frames: one whole frame, never an older one.
            if (frame % 20 == 0) {
                std::map<std::string, std::int64_t> read;
                // Reads the file on its own while the store stays open and may still be writing.
                ASSERT_TRUE(SaveDatabase::ReadOnly(
                    file, [&](const SaveDatabase::Row& row) { read[std::string(row.key)] = row.integer; }));
                // May lag behind `frame`, as Commit does not wait for the file. If nothing has
                // landed yet, the map gives 0 for each key and `odd` is absent, which passes as
                // frame 0.
                const std::int64_t landed = read["wallet/0"];
                ASSERT_GE(landed, seen);
                for (int k = 1; k < Keys; ++k) {
                    ASSERT_EQ(read["wallet/" + std::to_string(k)], landed) << "two frames mixed";
                }
                // Ties the deletion to the same frame as the values: with frame 17 in the file
                // `odd` must be there, with frame 18 it must not.
                ASSERT_EQ(read.contains("odd"), landed % 2 != 0);
                seen = landed;
            }
        }
        // The last frames are still with the writer: the store waits for them as it closes.
    }
    SqlitePreferences store(folder.Path());
    for (int k = 0; k < Keys; ++k) {
        EXPECT_EQ(store.GetInt("wallet/" + std::to_string(k)), Frames);
    }
    // The last frame, 400, is even, so its deletion of `odd` must have been saved as well.
    EXPECT_FALSE(store.HasKey("odd"));
}

}  // namespace
}  // namespace engine
