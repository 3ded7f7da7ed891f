// Frame time of the estate on whatever renderer the machine has (Mesa's software one here), at the phone's
// 540x960: the landscape as the static set, a handful of movers, and an interface strip over it.
#include <benchmark/benchmark.h>

#include "ContentReader.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

void EstateFrame(benchmark::State& state) {
    preview::ModelFiles files(VENDANGE_ASSETS);
    engine::render::RendererSettings settings;
    settings.size = {540, 960};
    settings.samples = static_cast<int>(state.range(0));
    settings.assets = VENDANGE_ASSETS;
    settings.models = [&files](std::string_view path) { return files.Load(path); };
    auto renderer = engine::render::Renderer::CreateOffscreen(settings);

    engine::render::WorldFrame world;
    world.camera.lens.fieldOfView = 20;
    world.camera.lens.nearClip = 110;
    world.camera.lens.farClip = 310;
    world.camera.viewport = {540, 960};
    world.camera.cameraToWorld = engine::render::OrbitPose({-0.9F, 0, -2.6F}, 30, 46, 192);
    world.items.push_back({files.Load("Models/Estate/Landscape"), glm::mat4(1.0F), true, {}});
    // Movers: trees standing in for workers and trucks, one instanced batch a part.
    for (int i = 0; i < 12; ++i) {
        glm::mat4 at(1.0F);
        at[3] = glm::vec4(-10.0F + 2.0F * static_cast<float>(i), 0, 6.3F, 1);
        world.items.push_back({files.Load("Models/Nature/Shrub"), at, false, {}});
    }
    engine::ui::DrawList interface;
    for (int i = 0; i < 40; ++i) {
        engine::ui::PanelCommand panel;
        panel.rect = {static_cast<float>(i % 5) * 100, static_cast<float>(i / 5) * 60, 90, 50};
        panel.radius = 18;
        panel.top = {0.61F, 0.89F, 0.29F, 1};
        panel.bottom = {0.3F, 0.71F, 0.18F, 1};
        panel.borderWidth = 2;
        panel.border = {0.29F, 0.14F, 0.22F, 1};
        interface.commands.push_back({panel, 1.0F});
    }
    renderer->Render(world, interface);
    renderer->Finish();
    for (auto _ : state) {
        renderer->Render(world, interface);
        renderer->Finish();
    }
    const auto stats = renderer->LastStats();
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["draws"] = stats.worldDrawCalls + stats.interfaceDrawCalls;
    state.SetLabel(renderer->Device());
}

BENCHMARK(EstateFrame)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
