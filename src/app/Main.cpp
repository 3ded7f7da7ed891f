// The window build: reads the options, makes the platform's seams, and runs frames until the window is closed.
// Every failure to start is one line on standard error and a non-zero exit.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/CurlHttp.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/Window.h"

#include "app/Game.h"
#include "engine/render/GameView.h"
#include "engine/render/Renderer.h"

namespace {

struct Launch {
    std::filesystem::path saveDir;
    std::filesystem::path assets;
    std::string timeUrl;
    std::uint64_t seed = 1;
};

/// A start-up failure, told as one line.
struct Refusal {
    std::string line;
};

/// Where the assets are: as given, else where the build put them, else beside the installed program.
std::filesystem::path FindAssets(const std::filesystem::path& given) {
    std::error_code ec;
    if (!given.empty()) {
        if (!std::filesystem::is_directory(given, ec)) {
            throw Refusal{"no assets folder at " + given.string()};
        }
        return given;
    }
    std::vector<std::filesystem::path> candidates;
#ifdef VENDANGE_ASSETS_DIR
    candidates.emplace_back(VENDANGE_ASSETS_DIR);
#endif
    if (const std::filesystem::path exe = engine::ExecutableFolder(); !exe.empty()) {
        candidates.push_back(exe / ".." / ".." / "assets");
        candidates.push_back(exe / ".." / "share" / "vendange" / "assets");
    }
    for (const std::filesystem::path& candidate : candidates) {
        if (std::filesystem::is_directory(candidate, ec)) {
            return std::filesystem::weakly_canonical(candidate, ec);
        }
    }
    throw Refusal{"cannot find the assets folder; give it with --assets"};
}

/// Runs frames at `frameRate` until the window is closed: takes the window's events, hands them and the real time
/// that passed to `step`, draws with `draw` while the window can be seen, and sleeps the rest of the frame.
template <class Step, class Draw>
void RunFrames(engine::Window& window, int frameRate, const engine::PointerTranslator::Sink& pointer, Step&& step,
               Draw&& draw) {
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration<double>(1.0 / std::max(1, frameRate));
    auto last = Clock::now();
    while (true) {
        const auto start = Clock::now();
        const engine::Window::Happenings happenings = window.PumpEvents(pointer);
        // A stall (a debugger, a suspended laptop) is not played through as one enormous frame.
        const double delta = std::min(std::chrono::duration<double>(start - last).count(), 0.25);
        last = start;
        step(happenings, delta);
        if (happenings.quit) {
            return;
        }
        if (window.Visible()) {
            draw();
            window.Present();
        }
        const auto spent = Clock::now() - start;
        if (spent < frameTime) {
            std::this_thread::sleep_for(frameTime - spent);
        }
    }
}

int Run(const Launch& launch) {
    engine::SqlitePreferences preferences(launch.saveDir);
    engine::SystemClock clock;
    engine::CurlHttp http;
    engine::Window window("Vendange");
    engine::PlatformSeams seams;
    seams.wallClock = &clock;
    seams.preferences = &preferences;
    seams.http = &http;
    seams.screen = &window;
    seams.openUrl = [](const std::string& url) { engine::OpenUrl(url); };
    app::GameOptions options{launch.assets, launch.saveDir, launch.timeUrl, launch.seed};
    options.lessons = true;
    options.audible = true;
    app::Game game(std::move(options), seams);
    engine::EngineServices& services = game.GetEngine().Services();
    engine::render::Renderer renderer(engine::render::SettingsFor(services, window.PixelSize()));
    engine::render::GameView view(renderer, services);
    const int frameRate = std::min(window.DisplayRate(), std::max(1, services.application.targetFrameRate));
    RunFrames(
        window, frameRate, [&services](const engine::PointerEvent& event) { services.input.Push(event); },
        [&](const engine::Window::Happenings& happenings, double delta) {
            if (happenings.focus) {
                services.application.focus.Raise(*happenings.focus);
            }
            if (happenings.paused) {
                services.application.pause.Raise(*happenings.paused);
            }
            if (happenings.quit) {
                services.application.quit.Raise();
                return;
            }
            game.Step(delta);
        },
        [&] {
            if (renderer.Size() != window.PixelSize()) {
                renderer.Resize(window.PixelSize());
            }
            view.Draw();
            renderer.Present();
        });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Vendange: an idle game about making and selling wine.", "vendange"};
    Launch launch;
    cli.set_version_flag("--version", "vendange " VENDANGE_VERSION);
    cli.add_option("--save-dir", launch.saveDir, "Folder of the save (default: the user's data folder)");
    cli.add_option("--assets", launch.assets, "Folder of the game's assets (default: found beside the program)");
    cli.add_option("--time-url", launch.timeUrl, "Address that tells the time of day, checked against the device's");
    cli.add_option("--seed", launch.seed, "Seed of the random numbers")->capture_default_str();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "vendange: " << e.what() << " (see --help)\n";
        return 2;
    }

    try {
        if (launch.saveDir.empty()) {
            launch.saveDir = engine::UserDataFolder("vendange");
            if (launch.saveDir.empty()) {
                throw Refusal{"cannot tell the user's data folder; give one with --save-dir"};
            }
        }
        launch.assets = FindAssets(launch.assets);
        return Run(launch);
    } catch (const Refusal& refusal) {
        std::cerr << "vendange: " << refusal.line << '\n';
    } catch (const std::exception& error) {  // the save folder in use, no display or no GL, a bad asset
        std::cerr << "vendange: " << error.what() << '\n';
    }
    return 1;
}
