#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "playtest/Options.h"
#include "playtest/Session.h"

namespace app {
class Game;
}

namespace bench {

/// A game late in its life, on a save folder of its own: every building of the estate built, every plot bought,
/// every field worker hired and fully trained, every manager hired, and every truck and loader at its top level; the
/// lessons that open the orders and tell of a sleeping driver are behind the player. The
/// figures of the speed table are taken on it, because that is where a frame has the most to do.
///
/// It is reached the way the play scripts reach a scene: the buildings, plots and managers as the game's own
/// records, read at a launch; the workers, upgrades and vehicles bought through the game's own services, paid from
/// a grant; then ten minutes of play, so that every chain is running, and a fresh launch on that save.
class LateGame {
public:
    /// `assets` is the project's assets folder. Throws `playtest::Failure` when a step of the setup fails.
    explicit LateGame(const std::filesystem::path& assets);
    ~LateGame();
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;

    playtest::ISession& Session() { return *_session; }
    app::Game& Game();
    const playtest::PlayOptions& Options() const { return _options; }

    /// Plays lines of a play script on the running game (`tap "Upgrade"`, `wait 2`); a failing line throws. Returns
    /// the frames stepped. `through` is a session over this one's that the lines act on instead.
    std::int64_t Play(std::string_view lines);
    std::int64_t Play(std::string_view lines, playtest::ISession& through);
    /// Closes the game and launches it again on the same save, waiting until the loading screen has gone.
    void Relaunch();
    /// Closes the game, keeping its save; `Open` launches it again and returns at once, before its first frame.
    void Close();
    void Open();

private:
    void Build();

    playtest::PlayOptions _options;
    std::unique_ptr<playtest::ISession> _session;
};

/// The process's resident memory now and at its peak, in bytes, as the kernel counts it.
struct Resident {
    double now = 0;
    double peak = 0;
};
Resident ResidentMemory();

}  // namespace bench
