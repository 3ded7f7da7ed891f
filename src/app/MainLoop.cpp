/*
 * Runs one launch of the game: finds its folders, gathers the platform services and steps frames
 * until the budget is spent or the window closes. The platform services live on the stack of the
 * run function, which hands pointers to them to one of two loops; each loop adds its own screen
 * before it constructs the game. The off-screen loop advances a fixed time a frame, while the
 * window loop measures real time and sleeps to hold its rate. Both raise the quit event while the
 * game and its renderer still exist.
 */
#include "app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/platform/CurlHttp.h"
#include "engine/platform/IPreferences.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/Window.h"
#include "engine/render/GameView.h"
#include "engine/render/Renderer.h"

namespace app {

namespace {

/// The screen of an off-screen run: the window's preferred size, always visible.
class OffscreenScreen : public engine::IScreen {
public:
    glm::ivec2 PixelSize() const override { return engine::Window::PreferredSize; }
    float PixelDensity() const override { return 1; }
    bool Visible() const override { return true; }
    void SetKeepAwake(bool) override {}
};

/// Whether the frame budget is spent; one more frame is counted each call.
class FrameBudget {
public:
    // With no count the budget never runs out. With a count of 2 the calls answer false, false,
    // true, so exactly two frames run; 0 runs none.
    explicit FrameBudget(std::optional<int> frames) : _left(frames) {}
    bool Spent() {
        if (!_left) {
            return false;
        }
        // Compares the count before lowering it, so ask once a frame: a second call would use up a
        // frame.
        return (*_left)-- <= 0;
    }

private:
    std::optional<int> _left;
};

// The hook runs after the step and before the drawing, so what it changes shows in the same
// frame's picture. An empty hook is skipped, since calling an empty std::function throws.
void StepOnce(Game& game, double delta, const FrameHook& hook) {
    game.Step(delta);
    if (hook) {
        hook(game);
    }
}

void RunOffscreen(const RunOptions& options, engine::PlatformSeams seams, const FrameHook& hook) {
    OffscreenScreen screen;
    // The game keeps a pointer to this local, which is why the screen is declared before the game
    // and so destroyed after it.
    seams.screen = &screen;
    Game game(options.game, std::move(seams));
    engine::EngineServices& services = game.GetEngine().Services();
    auto renderer =
        engine::render::Renderer::CreateOffscreen(engine::render::SettingsFor(services, screen.PixelSize()));
    engine::render::GameView view(*renderer, services);
    FrameBudget budget(options.frames);
    while (!budget.Spent()) {
        StepOnce(game, 1.0 / 60, hook);
        view.Draw();
    }
    services.application.quit.Raise();
}

void RunWindow(const RunOptions& options, engine::PlatformSeams seams, const FrameHook& hook) {
    engine::Window window(options.title);
    seams.screen = &window;
    Game game(options.game, std::move(seams));
    engine::EngineServices& services = game.GetEngine().Services();
    engine::render::Renderer renderer(engine::render::SettingsFor(services, window.PixelSize()));
    engine::render::GameView view(renderer, services);
    // The slower of the display's rate and the game's target: 144 and 60 give 60. The outer bound
    // of 1 keeps the division below from meeting zero when the display reports no rate.
    const int frameRate =
        std::max(1, std::min(window.DisplayRate(), std::max(1, services.application.targetFrameRate)));
    const auto frameTime = std::chrono::duration<double>(1.0 / frameRate);
    using Clock = std::chrono::steady_clock;
    FrameBudget budget(options.frames);
    auto last = Clock::now();
    while (true) {
        const auto start = Clock::now();
        const engine::Window::Happenings happenings =
            window.PumpEvents([&services](const engine::PointerEvent& event) { services.input.Push(event); });
        // Empty when the focus did not change in this pump; the value itself may be false. Focus
        // and pause are raised before the quit check, so listeners hear them even in the last
        // pass, which steps no frame.
        if (happenings.focus) {
            services.application.focus.Raise(*happenings.focus);
        }
        if (happenings.paused) {
            services.application.pause.Raise(*happenings.paused);
        }
        if (happenings.quit || budget.Spent()) {
            services.application.quit.Raise();
            return;
        }
        // A stall (a debugger, a suspended laptop) is not played through as one enormous frame.
        const double delta = std::min(std::chrono::duration<double>(start - last).count(), 0.25);
        // Taken from the start of the frame, so the time spent working and sleeping counts in the
        // next delta. What the cap cut off is dropped, not carried over.
        last = start;
        StepOnce(game, delta, hook);
        // A hidden window still steps the game; only the drawing is left out.
        if (window.Visible()) {
            if (renderer.Size() != window.PixelSize()) {
                renderer.Resize(window.PixelSize());
            }
            view.Draw();
            renderer.Present();
            window.Present();
        }
        // A frame that overran its time starts the next one at once, with no sleep.
        if (const auto spent = Clock::now() - start; spent < frameTime) {
            std::this_thread::sleep_for(frameTime - spent);
        }
    }
}

}  // namespace

// A given folder is only checked to be a folder, and a wrong one throws without trying the others.
// Otherwise the first candidate holding a "Scenes" folder wins: a program in /usr/bin tries
// /usr/share/vendange/assets first. The checks take an error code, so a missing path counts as
// "no" and does not throw.
std::filesystem::path FindAssets(const std::filesystem::path& given, const std::filesystem::path& built) {
    std::error_code ec;
    if (!given.empty()) {
        if (!std::filesystem::is_directory(given, ec)) {
            throw LaunchError("no assets folder at " + given.string());
        }
        return given;
    }
    std::vector<std::filesystem::path> candidates;
    if (const std::filesystem::path exe = engine::ExecutableFolder(); !exe.empty()) {
        candidates.push_back(exe / ".." / "share" / "vendange" / "assets");
        candidates.push_back(exe / ".." / ".." / "assets");  // build/<preset>/vendange in the source tree
    }
    if (!built.empty()) {
        candidates.push_back(built);
    }
    for (const std::filesystem::path& candidate : candidates) {
        if (std::filesystem::is_directory(candidate / "Scenes", ec)) {
            return std::filesystem::weakly_canonical(candidate, ec);
        }
    }
    throw LaunchError("cannot find the assets folder; give it with --assets");
}

std::filesystem::path PlayerSaveFolder() {
    std::filesystem::path folder = engine::UserDataFolder("vendange");
    if (folder.empty()) {
        throw LaunchError("cannot tell the user's data folder; give one with --save-dir");
    }
    return folder;
}

// The clock and the HTTP client are locals that the seams only point to. They outlive the game
// because either loop returns after its game is destroyed.
void RunGame(const RunOptions& options, engine::IPreferences& preferences, const FrameHook& hook) {
    engine::SystemClock clock;
    engine::CurlHttp http;
    engine::PlatformSeams seams;
    seams.wallClock = &clock;
    seams.preferences = &preferences;
    seams.http = &http;
    seams.openUrl = [](const std::string& url) { engine::OpenUrl(url); };
    if (options.offscreen) {
        RunOffscreen(options, std::move(seams), hook);
    } else {
        RunWindow(options, std::move(seams), hook);
    }
}

}  // namespace app
