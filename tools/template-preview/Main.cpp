// Builds an interface template on a screen canvas, lays it out and writes the frame as a PNG.
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/container/Container.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// Instantiates one template under a canvas in an Engine, steps the engine, then renders the
// resulting interface draw list over an empty world and saves it. Setup order matters: the types
// are registered and the screen size is set before the template is loaded and stepped. The exit
// code is 1 for a missing template, an exception or any error counted by diagnostics.
int main(int argc, char** argv) {
    CLI::App app("Draws an interface template offscreen into a PNG.");
    std::string assets = VENDANGE_ASSETS;
    std::string path = "Templates/Kit/Sample";
    std::string out = "template.png";
    int width = 720;
    int height = 1280;
    app.add_option("--assets", assets, "asset root");
    app.add_option("--template", path, "resource path of the template to draw");
    app.add_option("--out", out, "PNG to write");
    app.add_option("--width", width);
    app.add_option("--height", height);
    CLI11_PARSE(app, argc, argv);

    try {
        engine::Engine engine(engine::EngineOptions{assets}, engine::PlatformSeams{});
        engine::EngineServices& services = engine.Services();
        engine::RegisterEngineTypes(services.types);
        core::RegisterTypes(services.types);
        // The same width and height go to the renderer below, so the interface is laid out at the
        // size of the PNG.
        services.ui.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});

        engine::Scene& scene = services.scenes.ProjectScene();
        engine::Container container(nullptr, engine::ContainerOptions{.name = "preview", .scene = &scene});
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::RectTransform>();
        canvas.AddComponent<engine::ui::Canvas>();
        auto* source = services.assets.Load<engine::SceneTemplate>(path);
        if (source == nullptr) {
            std::fprintf(stderr, "template-preview: no template %s under %s\n", path.c_str(), assets.c_str());
            return 1;
        }
        scene.Instantiate(*source, &canvas.GetTransform(), container);
        // Three steps advance the engine by 0.05 seconds in all before the draw list is read.
        for (int frame = 0; frame < 3; ++frame) {
            engine.Step(1.0 / 60);
        }

        engine::render::RendererSettings settings;
        settings.size = {width, height};
        settings.assets = assets;
        auto renderer = engine::render::Renderer::CreateOffscreen(settings);
        renderer->Render(engine::render::WorldFrame{}, services.ui.GetDrawList());
        renderer->Screenshot(out);
        // Read before the scene is torn down, so errors raised by DestroyAll do not affect the
        // exit code.
        const int errors = services.diagnostics.ErrorCount();
        // The container is declared after the engine and so is destroyed before it; clearing the
        // scene here removes the instantiated objects while their container still exists.
        scene.DestroyAll();
        std::printf("%s: %zu draw commands, %d errors\n", out.c_str(), services.ui.GetDrawList().commands.size(),
                    errors);
        // The PNG has been written by now, so a run that exits with 1 for errors still leaves a
        // picture to look at.
        return errors == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "template-preview: %s\n", error.what());
        return 1;
    }
}
