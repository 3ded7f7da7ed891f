// What a frame's save costs: a few entries changed, then one commit, as the wallet does many times a second. The
// store writes on a thread of its own, so the game's frame pays only the hand-over (`CommitFrame`); `WriteFrame` waits
// for each frame to be written as well, which is what the writer spends on it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/SqlitePreferences.h"

namespace {

void Frames(benchmark::State& state, bool waitForTheWrite) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vendange-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        engine::SqlitePreferences store(folder);
        std::vector<std::string> keys;
        for (int i = 0; i < state.range(0); ++i) {
            keys.push_back("wallet/" + std::to_string(i));
        }
        std::int64_t frame = 0;
        for (auto _ : state) {
            ++frame;
            for (const std::string& key : keys) {
                store.SetInt(key, frame);
            }
            store.SetString("record", std::string(200, static_cast<char>('a' + frame % 26)));
            benchmark::DoNotOptimize(waitForTheWrite ? store.Flush() : store.Commit());
        }
        // The timing ends with the loop: what was handed over and is written after it is not counted.
        store.Flush();
    }
    std::filesystem::remove_all(folder);
}
void CommitFrame(benchmark::State& state) { Frames(state, false); }
void WriteFrame(benchmark::State& state) { Frames(state, true); }
BENCHMARK(CommitFrame)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteFrame)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
