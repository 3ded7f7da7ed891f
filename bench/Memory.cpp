// The memory a late game holds over eight hours of game time stepped with no window and no GL: resident memory at
// each game hour and at its peak. A leak or a store that keeps growing shows as a rising line.
#include <benchmark/benchmark.h>

#include <exception>
#include <string>

#include <fmt/format.h>

#include "support/LateGame.h"

namespace {

constexpr int FrameRate = 60;
constexpr int Hours = 8;

void EightHours(benchmark::State& state) {
    try {
        bench::LateGame late(VENDANGE_ASSETS);
        playtest::ISession& session = late.Session();
        const int errorsBefore = session.ErrorCount();
        for (auto _ : state) {
            state.counters["rss_h0"] = bench::ResidentMemory().now;
            for (int hour = 1; hour <= Hours; ++hour) {
                for (int frame = 0; frame < FrameRate * 3600; ++frame) {
                    session.StepFrame();
                }
                state.counters[fmt::format("rss_h{}", hour)] = bench::ResidentMemory().now;
            }
        }
        if (session.ErrorCount() != errorsBefore) {
            state.SkipWithError("the game caught an error while stepping");
        }
        state.counters["peak_rss_bytes"] = bench::ResidentMemory().peak;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(EightHours)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
