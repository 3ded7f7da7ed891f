// What a frame of play costs without drawing, on a late game: one step of 1/60 s of game time, the save's commit
// included, as the window build and the play-script tool both step it. Also the memory the game holds with no GL.
#include <benchmark/benchmark.h>

#include <exception>

#include "support/FrameReport.h"
#include "support/LateGame.h"
#include "support/TenMinutes.h"
#include "support/TimedSession.h"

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

// The figures a player feels as stutter: each frame of ten minutes of the late game timed on its own, through an
// order, a chest, a prestige and a building bought, on the wall clock and in the thread's own time. Two clock reads
// on each side of the step are all it adds.
void StepTenMinutes(benchmark::State& state) {
    try {
        for (auto _ : state) {
            state.PauseTiming();
            bench::LateGame late(VENDANGE_ASSETS);
            bench::FrameTimes steps(static_cast<std::size_t>(bench::TenMinutesFrames(late)));
            bench::FrameTimes working(static_cast<std::size_t>(bench::TenMinutesFrames(late)));
            bench::TimedSession timed(late.Session(), steps, &working);
            state.ResumeTiming();
            bench::PlayTenMinutes(late, timed);
            state.PauseTiming();
            bench::Report(state, steps.Summarise(), 1.0 / late.Options().fps);
            bench::Report(state, working.Summarise(), 1.0 / late.Options().fps, "thread_");
            steps.Keep("StepTenMinutes");
            working.Keep("StepTenMinutesThread");
            state.ResumeTiming();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(StepTenMinutes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
