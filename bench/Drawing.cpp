// What a frame of a late game costs on the software renderer at the phone's 540x960, with a window open over the
// estate: one step and one draw through the game's own view, waited for to the end. Also the draw calls it makes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>

#include "engine/render/Renderer.h"
#include "support/FrameReport.h"
#include "support/LateGame.h"
#include "support/OffscreenView.h"
#include "support/TenMinutes.h"
#include "support/TimedSession.h"

namespace {

// The player opens the press's panel, the window they open most; its show animation has ended after a second.
constexpr const char* OpenWindow = R"(tap @ftue_press_1
wait 1
)";

void DrawLateGame(benchmark::State& state) {
    try {
        bench::LateGame late(VENDANGE_ASSETS);
        late.Play(OpenWindow);
        bench::OffscreenView view(late);
        for (auto _ : state) {
            late.Session().StepFrame();
            view.Draw();
        }
        const engine::render::Renderer::Stats stats = view.Renderer().LastStats();
        state.counters["draw_calls"] = stats.worldDrawCalls + stats.interfaceDrawCalls;
        state.counters["world_draw_calls"] = stats.worldDrawCalls;
        state.counters["interface_draw_calls"] = stats.interfaceDrawCalls;
        state.counters["static_rebuilds"] = view.StaticRebuilds();
        state.counters["triangles"] = static_cast<double>(stats.triangles);
        state.counters["frames_per_second"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.SetLabel(view.Renderer().Device());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(DrawLateGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// The estate as the ten minutes first show it: the vineyard with its workers and bushes, no window open, thirty
// seconds into play. One step and one draw a frame, waited for to the end.
void DrawVineyard(benchmark::State& state) {
    try {
        bench::LateGame late(VENDANGE_ASSETS);
        late.Play("wait 30");
        bench::OffscreenView view(late);
        for (auto _ : state) {
            late.Session().StepFrame();
            view.Draw();
        }
        const engine::render::Renderer::Stats stats = view.Renderer().LastStats();
        state.counters["world_draw_calls"] = stats.worldDrawCalls;
        state.counters["interface_draw_calls"] = stats.interfaceDrawCalls;
        state.counters["static_rebuilds"] = view.StaticRebuilds();
        state.counters["triangles"] = static_cast<double>(stats.triangles);
        state.SetLabel(view.Renderer().Device());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(DrawVineyard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// The software renderer takes some twenty milliseconds a frame, so of the ten minutes' frames every fourth is drawn
// (fifteen a second): a change to the world is drawn within a fifteenth of a second all the same.
constexpr int DrawEvery = 4;

// The figures a player feels as stutter: each drawn frame of ten minutes of the late game timed on its own, through
// an order, a chest, a prestige and a building bought, waited for to the end. The steps between are not counted.
void DrawTenMinutes(benchmark::State& state) {
    try {
        for (auto _ : state) {
            state.PauseTiming();
            bench::LateGame late(VENDANGE_ASSETS);
            bench::OffscreenView view(late);
            bench::FrameTimes steps(static_cast<std::size_t>(bench::TenMinutesFrames(late)));
            bench::FrameTimes draws(static_cast<std::size_t>(bench::TenMinutesFrames(late) / DrawEvery + 1));
            bench::TimedSession timed(late.Session(), steps);
            timed.SetAfterStep([&, frame = 0]() mutable {
                if (frame++ % DrawEvery != 0) {
                    return;
                }
                const auto start = std::chrono::steady_clock::now();
                view.Draw();
                draws.Add(start, std::chrono::steady_clock::now() - start);
            });
            state.ResumeTiming();
            bench::PlayTenMinutes(late, timed);
            state.PauseTiming();
            bench::Report(state, draws.Summarise(), DrawEvery / static_cast<double>(late.Options().fps));
            draws.Keep("DrawTenMinutes");
            state.counters["static_rebuilds"] = view.StaticRebuilds();
            state.SetLabel(view.Renderer().Device());
            state.ResumeTiming();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(DrawTenMinutes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
