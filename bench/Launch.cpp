// How long a late game takes to start: from the launch (the game built over its save, the renderer made) to its
// first frame drawn at 540x960, and on, a frame drawn after each step, until every scene of the start-up has loaded.
#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>
#include <memory>

#include "app/Game.h"
#include "core/startup/SceneLoader.h"
#include "engine/container/Container.h"
#include "engine/render/GameView.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Owner.h"
#include "support/LateGame.h"

namespace {

using Clock = std::chrono::steady_clock;

// A start-up that has not loaded its scenes after this many frames has stalled.
constexpr int MostFrames = 6000;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void LaunchLateGame(benchmark::State& state) {
    try {
        bench::LateGame late(VENDANGE_ASSETS);
        double firstFrame = 0;
        double allLoaded = 0;
        double framesToLoad = 0;
        double drawing = 0;
        for (auto _ : state) {
            late.Close();
            const Clock::time_point start = Clock::now();
            late.Open();
            engine::EngineServices& services = late.Game().GetEngine().Services();
            engine::Owner listener;
            bool loaded = false;
            late.Game().ProjectContainer().Resolve<core::startup::SceneLoader>().OnAllScenesLoaded.Subscribe(
                listener, [&loaded] { loaded = true; });
            auto renderer = engine::render::Renderer::CreateOffscreen(
                engine::render::SettingsFor(services, late.Session().ScreenSize()));
            engine::render::GameView view(*renderer, services);
            int frames = 0;
            auto frame = [&] {
                late.Session().StepFrame();
                const Clock::time_point drawn = Clock::now();
                view.Draw();
                renderer->Finish();
                drawing += Since(drawn);
                ++frames;
            };
            frame();
            const double first = Since(start);
            while (!loaded && frames < MostFrames) {
                frame();
            }
            const double all = Since(start);
            state.SetIterationTime(all);
            if (!loaded) {
                state.SkipWithError("the scenes did not all load");
                break;
            }
            firstFrame += first;
            allLoaded += all;
            framesToLoad += frames;
        }
        const auto runs = static_cast<double>(state.iterations());
        state.counters["first_frame_s"] = firstFrame / runs;
        state.counters["all_scenes_s"] = allLoaded / runs;
        state.counters["frames_to_load"] = framesToLoad / runs;
        state.counters["drawing_s"] = drawing / runs;  // of the time to load, what drawing the frames took
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(LaunchLateGame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
