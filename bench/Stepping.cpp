// What a frame of play costs without drawing, on a late game: one step of 1/60 s of game time, the save's commit
// included, as the window build and the play-script tool both step it. Also the memory the game holds with no GL.
#include <benchmark/benchmark.h>

#include <exception>

#include "support/LateGame.h"

namespace {

constexpr double FrameRate = 60;

void StepLateGame(benchmark::State& state) {
    try {
        bench::LateGame late(VENDANGE_ASSETS);
        playtest::ISession& session = late.Session();
        const int errorsBefore = session.ErrorCount();
        for (auto _ : state) {
            session.StepFrame();
        }
        if (session.ErrorCount() != errorsBefore) {
            state.SkipWithError("the game caught an error while stepping");
        }
        // How many frames of real time one second of stepping plays: the frame's time against 1/60 s.
        state.counters["real_time_factor"] =
            benchmark::Counter(static_cast<double>(state.iterations()) / FrameRate, benchmark::Counter::kIsRate);
        const bench::Resident memory = bench::ResidentMemory();
        state.counters["rss_bytes"] = memory.now;
        state.counters["peak_rss_bytes"] = memory.peak;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(StepLateGame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(5.0);

}  // namespace
