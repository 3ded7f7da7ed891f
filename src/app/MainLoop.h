#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Game.h"

namespace engine {
class IPreferences;
}

namespace app {

/// A start-up failure of a desktop program, told as one line.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a desktop program runs the game.
struct RunOptions {
    GameOptions game;
    std::string title = "Vendange";
    /// Frames to run before quitting as closing the window does; none: until the window is closed.
    std::optional<int> frames;
    /// Draws into a framebuffer of its own with no window or display server, at a steady 60 frames a second of
    /// game time and as fast as the machine goes: what the play-script tool draws its screenshots with.
    bool offscreen = false;
};

/// Where the game's assets are: `given` when not empty (which must then be a folder); else installed beside the
/// program (`<prefix>/share/vendange/assets` for `<prefix>/bin/vendange`); else the source tree's, beside the build
/// folder or at `built`, where the build says they are. Throws `LaunchError` when none is a folder.
std::filesystem::path FindAssets(const std::filesystem::path& given, const std::filesystem::path& built = {});

/// The player's save folder: `$XDG_DATA_HOME/vendange`, else `~/.local/share/vendange`. Throws `LaunchError`
/// when neither can be told.
std::filesystem::path PlayerSaveFolder();

/// Called after every frame, for the programs that add to the game.
using FrameHook = std::function<void(Game&)>;

/// Runs one launch of the game on `preferences` in a window (or off screen) until the window is closed or the
/// frames are done. Throws when the window or the drawing context cannot be had.
void RunGame(const RunOptions& options, engine::IPreferences& preferences, const FrameHook& hook = {});

}  // namespace app
