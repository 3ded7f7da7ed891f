// What a frame's save costs: a few entries changed, then one commit, as the wallet does many times a second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/SqlitePreferences.h"

namespace {

void CommitFrame(benchmark::State& state) {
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
            benchmark::DoNotOptimize(store.Commit());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(CommitFrame)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
