// Draws a model offscreen and writes a PNG: the estate's landscape in the estate camera by default.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "ContentReader.h"
#include "SampleInterface.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

// Loads one model through ModelFiles, draws it for the wanted number of frames with a camera
// placed by OrbitPose, then saves a PNG and prints timings and draw counts. The renderer's models
// callback holds the same ModelFiles by reference, so it is declared before the renderer and
// destroyed after it. A missing model or an exception prints to stderr and exits with 1.
int main(int argc, char** argv) {
    CLI::App app("Draws a model offscreen into a PNG.");
    std::string assets = VENDANGE_ASSETS;
    std::string model = "Models/Estate/Landscape";
    std::string out = "preview.png";
    int width = 540;
    int height = 960;
    int samples = -1;
    int frames = 1;
    float distance = 192;
    std::vector<float> target{-0.9F, 0.0F, -2.6F};
    bool interface = false;
    app.add_option("--assets", assets, "asset root");
    app.add_option("--model", model, "resource path of the model to draw");
    app.add_option("--out", out, "PNG to write");
    app.add_option("--width", width);
    app.add_option("--height", height);
    app.add_option("--samples", samples, "multisampling; -1 lets the renderer choose");
    app.add_option("--frames", frames, "frames to draw, timing them");
    app.add_option("--distance", distance, "camera distance from the target");
    // Exactly three values are required, which is what makes target[0] to target[2] valid below;
    // the default also has three.
    app.add_option("--target", target, "x y z the camera looks at")->expected(3);
    app.add_flag("--interface", interface, "draw a sample interface over the world");
    // The macro returns from main itself on a parse error or --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        preview::ModelFiles files(assets);
        engine::render::RendererSettings settings;
        settings.size = {width, height};
        settings.samples = samples;
        settings.assets = assets;
        settings.models = [&files](std::string_view path) { return files.Load(path); };
        auto renderer = engine::render::Renderer::CreateOffscreen(settings);

        engine::render::WorldFrame world;
        world.camera.lens.fieldOfView = 20;
        // Both clip planes scale with the distance, so the target stays between them: at 192 they
        // lie at 115.2 and 307.2. Parts of a model outside that range are cut off.
        world.camera.lens.nearClip = distance * 0.6F;
        world.camera.lens.farClip = distance * 1.6F;
        world.camera.viewport = {static_cast<float>(width), static_cast<float>(height)};
        world.camera.cameraToWorld = engine::render::OrbitPose({target[0], target[1], target[2]}, 30, 46, distance);
        const engine::render::Model* shown = files.Load(model);
        if (shown == nullptr) {
            std::fprintf(stderr, "no model %s under %s\n", model.c_str(), assets.c_str());
            return 1;
        }
        world.items.push_back({shown, glm::mat4(1.0F), true, {}});
        const engine::ui::DrawList overlay = interface ? preview::SampleInterface(width) : engine::ui::DrawList{};

        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            renderer->Render(world, overlay);
            // Reading back falls inside the timed span, so each figure covers fetching the pixels
            // as well as Render.
            renderer->ReadPixels();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        renderer->Screenshot(out);
        const auto stats = renderer->LastStats();
        // Sorts all but the first frame, which stays at index 0 to be reported on its own. Times
        // of 40, 9, 7, 8, 6 become 40, 6, 7, 8, 9, and the median index 1 + (5 - 1) / 2 = 3 gives
        // 8, the upper of the two middle values. With a single frame both figures are that frame's
        // time.
        std::sort(times.begin() + (times.size() > 1 ? 1 : 0), times.end());
        std::puts(fmt::format("{} on {}, {}x{}, {} samples: {} triangles, {} + {} draws; first frame {:.1f} ms, "
                              "median of the rest {:.1f} ms",
                              out, renderer->Device(), width, height, renderer->Samples(), stats.triangles,
                              stats.worldDrawCalls, stats.interfaceDrawCalls, times.front(),
                              times.size() > 1 ? times[1 + (times.size() - 1) / 2] : times.front())
                      .c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render-preview: %s\n", error.what());
        return 1;
    }
    return 0;
}
