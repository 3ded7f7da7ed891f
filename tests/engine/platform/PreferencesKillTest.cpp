#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/platform/SqlitePreferences.h"
#include "engine/platform/TempFolder.h"

// A child process writes frame after frame of changes and is killed at random moments; the store must always reopen
// on one whole frame. VENDANGE_KILLS and VENDANGE_KILL_SEED run it longer or differently by hand:
//     VENDANGE_KILLS=2000 tests_engine --gtest_filter='PreferencesKill*'

namespace engine {
namespace {

constexpr int KeysPerFrame = 24;

std::string Key(int index) { return "wallet/" + std::to_string(index); }

/// Each frame sets every key to the frame's number, relabels, and keeps `odd` only on odd frames.
[[noreturn]] void WriteFramesForever(const std::filesystem::path& folder, std::int64_t first) {
    try {
        SqlitePreferences store(folder, [](std::string_view) {});
        for (std::int64_t frame = first;; ++frame) {
            for (int k = 0; k < KeysPerFrame; ++k) {
                store.SetInt(Key(k), frame);
            }
            store.SetString("label", "frame " + std::to_string(frame));
            if (frame % 2 != 0) {
                store.SetInt("odd", frame);
            } else {
                store.DeleteKey("odd");
            }
            store.Commit();
        }
    } catch (...) {
        _exit(3);
    }
}

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST(PreferencesKill, EveryKillLeavesOneWholeFrame) {
    const std::uint64_t kills = Setting("VENDANGE_KILLS", 50);
    std::mt19937_64 random(Setting("VENDANGE_KILL_SEED", 20300101));
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    testing::TempFolder folder;
    std::int64_t seen = 0;

    for (std::uint64_t kill = 0; kill < kills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteFramesForever(folder.Path(), seen + 1);
        }
        // The first writer is given long enough to commit on a loaded machine, so that later kills have a frame
        // to keep.
        const int firstGrace = kill == 0 ? 300000 : 0;
        std::this_thread::sleep_for(std::chrono::microseconds(firstGrace + delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        std::vector<std::string> reports;
        SqlitePreferences store(folder.Path(), [&](std::string_view line) { reports.emplace_back(line); });
        EXPECT_TRUE(reports.empty()) << reports.front();
        const std::int64_t frame = store.GetInt(Key(0), 0);
        ASSERT_GE(frame, seen) << "a committed frame was lost, kill " << kill;
        for (int k = 1; k < KeysPerFrame; ++k) {
            ASSERT_EQ(store.GetInt(Key(k), 0), frame) << "two frames mixed at kill " << kill;
        }
        ASSERT_EQ(store.GetString("label", "frame 0"), "frame " + std::to_string(frame));
        ASSERT_EQ(store.HasKey("odd"), frame % 2 != 0);
        seen = frame;
    }
    EXPECT_GT(seen, 0) << "no frame was ever committed";
}

}  // namespace
}  // namespace engine
