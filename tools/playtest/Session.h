#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/IAdvertsDriver.h"

namespace app {
class Game;
}

namespace playtest {

/// A rectangle in screen pixels from the top left, y down.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

/// One thing on screen as the interface and the scene report it: what `dump` prints and what targets resolve to.
struct Element {
    std::int32_t id = 0;      // the scene object's instance id
    std::int32_t parent = 0;  // 0 at a root
    std::string name;
    std::string path;
    std::string text;  // what its label shows, tags removed; empty when it has none
    Rect rect;
    bool takesTaps = false;
    float scale = 1;  // its horizontal scale with its parents' up to its canvas
    float alpha = 1;  // the opacity its canvas groups give it
};

/// A finger's event, in screen pixels from the top left.
struct Finger {
    enum class Kind { Down, Move, Up } kind = Kind::Down;
    int id = 0;
    glm::vec2 position{0.0F};
};

/// A sensible player's next touch: on an element, or at a point when there is none.
struct Move {
    std::optional<std::int32_t> element;
    glm::vec2 point{0.0F};        // pixels, used without an element
    double hold = 0;              // seconds the finger stays down
    std::optional<glm::vec2> to;  // pixels: the finger slides there from `point` (a drag that moves the camera)
};

/// What `hire` and `train` do to a kind of field worker.
enum class WorkerAction { Hire, Train };
enum class WorkerKind { Gatherer, Planter };
/// What `upgrade` raises on a building.
enum class UpgradeTrack { Revenue, Speed };

/// A command that cannot do what the script asked: what was wanted and what was there. The runner prefixes the
/// script's name and line.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a play script acts on: one game after another on the same save, seen through the screen, the store and the
/// game's own probe. The tool runs the real game behind it; the tool's tests run a small stand-in. A feature this
/// build does not have throws `Failure` naming it ("the wallet is not available: ...") rather than pretending.
class ISession {
public:
    virtual ~ISession() = default;

    virtual glm::ivec2 ScreenSize() const = 0;
    /// Steps the game one frame of 1/fps seconds on the virtual clock.
    virtual void StepFrame() = 0;
    /// Tears the game down, moves the clock by `seconds` (which may be negative), writes the entries given to
    /// `StoreForNextLaunch` and launches a new game on the same save.
    virtual void Restart(double seconds) = 0;
    virtual void Push(const Finger& finger) = 0;
    /// Whether the game still lists a touch, as it does for a frame after the finger lifted; a stand-in lists none.
    virtual bool Touching() { return false; }
    /// Tears the game down at the end of a play; the store stays readable for the checksum.
    virtual void Shutdown() = 0;

    /// What is on screen now, back to front, parents before children.
    virtual std::vector<Element> Elements() = 0;
    /// The element that would take a tap at this point: the topmost that takes taps. Empty over nothing.
    virtual std::optional<std::int32_t> HitTest(glm::vec2 point) = 0;

    virtual bool HasRecord(const std::string& key) = 0;
    /// The entry's text (an integer entry as its digits); empty when absent.
    virtual std::optional<std::string> Record(const std::string& key) = 0;
    virtual void StoreForNextLaunch(const std::string& key, const std::string& json) = 0;
    /// The store holds exactly these entries at the next launch, whatever the game wrote before it closed.
    virtual void ReplaceStoreForNextLaunch(const std::vector<std::pair<std::string, std::string>>& entries) {
        (void)entries;
        throw Failure("replacing the whole store is not available in this session");
    }
    /// Every entry of the store, sorted by key.
    virtual std::vector<std::pair<std::string, std::string>> StoreEntries() = 0;

    /// The keys of the records the game holds otherwise than a launch now would read them: what a kill now would
    /// lose.
    virtual std::vector<std::string> UnsavedRecords() { throw Failure("the game's live records are not available"); }
    /// Everything the main currency can buy now, with its price, by a name that stays while the thing does; empty
    /// in a game that offers no such list.
    virtual std::vector<std::pair<std::string, double>> Prices() { return {}; }

    virtual double Wallet(const std::string& id) = 0;
    virtual void Grant(const std::string& id, double amount) = 0;
    /// A reward of the resource bursting toward its counter.
    virtual void Burst(const std::string& id) = 0;
    /// Units of a resource put into (or, negative, taken out of) a warehouse's stock.
    virtual void Stock(const std::string& warehouseKey, const std::string& id, double amount) = 0;
    /// Design events analytics received since the first launch, in order.
    virtual std::vector<std::string> DesignEvents() = 0;
    /// The lines that the stand-in of an analytics service (firebase, gameanalytics, adjust, amplitude, appsflyer)
    /// has written in the save folder, oldest first; empty when it has written none.
    virtual std::vector<std::string> AnalyticsLines(const std::string&) { return {}; }
    /// The addresses the game asked the platform to open since the script began, in order.
    virtual std::vector<std::string> OpenedAddresses() { return {}; }
    /// Where the world camera's zoom stands in its range: 0 the closest, 1 the farthest; none without a camera.
    virtual std::optional<double> CameraZoom() { return std::nullopt; }
    /// The element a focus key names now; empty when it names nothing live.
    virtual std::optional<std::int32_t> Focus(const std::string& key) = 0;
    /// Where a focus key's world object shows, in pixels from the top left; empty for anything else.
    virtual std::optional<glm::vec2> FocusPoint(const std::string&) { return std::nullopt; }
    /// Empty when a sensible player would touch nothing now.
    virtual std::optional<Move> NextMove() = 0;
    /// Where the world's tap targets stand on screen now, in pixels from the top left, in a fixed order.
    virtual std::vector<glm::vec2> WorldTaps() { return {}; }
    virtual bool LessonRunning() { return false; }
    /// Raises the transport system with this key one level, as a paid purchase does; the new level. Throws
    /// `Failure` when no system has the key.
    virtual int TransportLevelUp(const std::string& key) = 0;
    /// The tutorial points its finger at the focus key, as a lesson does, until the key's object is tapped.
    virtual void Point(const std::string&) {}
    /// Hires or trains a field worker, paid as the fields window pays; false when the game did nothing.
    virtual bool Workers(WorkerAction action, WorkerKind kind) = 0;
    /// Raises a standing building's upgrade track by one, paid as the building panel pays; false when the game did
    /// nothing.
    virtual bool Upgrade(const std::string& productionKey, UpgradeTrack track) = 0;
    /// An order action or state check ("accept", "take", "loading", "delivered", "idle"); false when the game did
    /// nothing or the state does not hold.
    virtual bool Order(const std::string& /*action*/) { return false; }

    virtual void SetAdvertMode(engine::AdvertMode mode) = 0;
    virtual void Screenshot(const std::string& file) = 0;
    /// The game of the present launch, for the benchmarks that draw and time it; null in a stand-in or once closed.
    virtual app::Game* RunningGame() { return nullptr; }

    /// Errors the engine caught, over every launch so far, and their lines not yet taken.
    virtual int ErrorCount() const = 0;
    virtual std::vector<std::string> TakeErrorLines() = 0;
};

}  // namespace playtest
