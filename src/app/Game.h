#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/PlayProbe.h"
#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"

namespace app {

struct GameOptions {
    std::filesystem::path assets;
    std::filesystem::path saveDir;
    std::string timeUrl;  // empty: no time requests
    std::uint64_t seed = 1;
    /// Whether sound goes to the device.
    bool audible = false;
    /// Whether the tutorial's lessons are built: the window build and play scripts that ask for them ("lessons on")
    /// turn them on; tests of other features launch without them.
    bool lessons = false;
    /// The locale whose decimal separator number texts use: empty for the one the program runs under, as its
    /// environment says (the window build). Tests and play scripts name one, so that what they see never depends on
    /// the machine.
    std::string locale = "C";
};

/// One launch of the game: the engine, the project-wide container and the scenes, from start-up to teardown.
/// The window build and the play-script tool both make one; `restart` in a play script destroys it and makes
/// another on the same save. Nothing of one launch survives into the next but what the preferences store holds.
class Game {
public:
    Game(GameOptions options, engine::PlatformSeams seams);
    ~Game();

    engine::Engine& GetEngine();
    /// The project-wide container, for tools that look into the running game.
    engine::Container& ProjectContainer();
    /// What play scripts read from the running game.
    IPlayProbe* Probe();
    /// Steps one frame.
    void Step(double realDelta);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace app
