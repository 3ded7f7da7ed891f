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

#include "engine/platform/CurlHttp.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/Window.h"

#if VENDANGE_HAS_GAME
#include "app/Game.h"
#endif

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

/// The grass of the estate, shown wherever nothing else is drawn.
constexpr float Grass[3] = {0x8D / 255.0F, 0xC0 / 255.0F, 0x56 / 255.0F};

#if VENDANGE_HAS_GAME
/// Draws the present frame of the game into the window.
void DrawFrame(engine::Window& window, app::Game&) {
    window.Clear({Grass[0], Grass[1], Grass[2]});
}
#else
void DrawFrame(engine::Window& window) {
    window.Clear({Grass[0], Grass[1], Grass[2]});
}
#endif

int Run(const Launch& launch) {
    engine::SqlitePreferences preferences(launch.saveDir);
    engine::SystemClock clock;
    engine::CurlHttp http;
    engine::Window window("Vendange");

    using Clock = std::chrono::steady_clock;
    int frameRate = window.DisplayRate();
#if VENDANGE_HAS_GAME
    engine::PlatformSeams seams;
    seams.wallClock = &clock;
    seams.preferences = &preferences;
    seams.http = &http;
    seams.screen = &window;
    seams.openUrl = [](const std::string& url) { engine::OpenUrl(url); };
    app::Game game(app::GameOptions{launch.assets, launch.saveDir, launch.timeUrl, launch.seed}, seams);
    engine::Engine& engine = game.GetEngine();
    engine::Input& input = engine.Services().input;
    frameRate = std::min(frameRate, std::max(1, engine.Options().targetFrameRate));
    const auto pointer = [&input](const engine::PointerEvent& event) { input.Push(event); };
#else
    const auto pointer = [](const engine::PointerEvent&) {};
#endif
    const auto frameTime = std::chrono::duration<double>(1.0 / std::max(1, frameRate));
    auto last = Clock::now();
    while (true) {
        const auto start = Clock::now();
        const engine::Window::Happenings happenings = window.PumpEvents(pointer);
        if (happenings.quit) {
            break;
        }
        // A stall (a debugger, a suspended laptop) is not played through as one enormous frame.
        const double delta = std::min(std::chrono::duration<double>(start - last).count(), 0.25);
        last = start;
#if VENDANGE_HAS_GAME
        game.Step(delta);
        if (window.Visible()) {
            DrawFrame(window, game);
            window.Present();
        }
#else
        (void)delta;
        if (window.Visible()) {
            DrawFrame(window);
            window.Present();
        }
#endif
        const auto spent = Clock::now() - start;
        if (spent < frameTime) {
            std::this_thread::sleep_for(frameTime - spent);
        }
    }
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
