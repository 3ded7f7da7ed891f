// What a frame of a late game costs on the software renderer at the phone's 540x960, with a window open over the
// estate: one step and one draw through the game's own view, waited for to the end. Also the draw calls it makes.
#include <benchmark/benchmark.h>

#include <exception>

#include "app/Game.h"
#include "engine/render/GameView.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "support/LateGame.h"

namespace {

// The player opens the press's panel, the window they open most; its show animation has ended after a second.
constexpr const char* OpenWindow = R"(tap @ftue_press_1
wait 1
)";

void DrawLateGame(benchmark::State& state) {
    try {
        bench::LateGame late(VENDANGE_ASSETS);
        late.Play(OpenWindow);
        engine::EngineServices& services = late.Game().GetEngine().Services();
        auto renderer = engine::render::Renderer::CreateOffscreen(
            engine::render::SettingsFor(services, late.Session().ScreenSize()));
        engine::render::GameView view(*renderer, services);
        view.Draw();
        renderer->Finish();
        const int rebuildsBefore = renderer->LastStats().staticRebuilds;  // counted since the renderer was made
        for (auto _ : state) {
            late.Session().StepFrame();
            view.Draw();
            renderer->Finish();
        }
        const engine::render::Renderer::Stats stats = renderer->LastStats();
        state.counters["draw_calls"] = stats.worldDrawCalls + stats.interfaceDrawCalls;
        state.counters["world_draw_calls"] = stats.worldDrawCalls;
        state.counters["interface_draw_calls"] = stats.interfaceDrawCalls;
        state.counters["static_rebuilds"] = stats.staticRebuilds - rebuildsBefore;
        state.counters["triangles"] = static_cast<double>(stats.triangles);
        state.counters["frames_per_second"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.SetLabel(renderer->Device());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(DrawLateGame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

}  // namespace
