#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace app {

/// What a probe can answer; a game that has not grown a feature yet says so, and a script that needs it fails.
enum class PlayFeature {
    Wallet,
    Analytics,
    Focus,
    Autoplay,
    Effects,
    Stock,
    Fields,
    Upgrades,
    Transport,
    Orders,
    Records
};

/// The field workers' hire and training actions, pressed as the fields window's buttons press them.
enum class FieldsAction { HireGatherer, TrainGatherer, HirePlanter, TrainPlanter };

/// A building's two upgrade tracks.
enum class UpgradeTrack { Revenue, Speed };

/// A sensible player's next touch: an object to tap (or a point, as fractions of the screen from its top left,
/// when no object stands there), and how long to keep the finger down.
struct PlayerMove {
    engine::SceneObject* object = nullptr;
    glm::vec2 fraction{0.5F};
    double hold = 0;
};

/// What play scripts read from the game beyond the screen and the store, and the one thing they give it directly:
/// wallet amounts and grants, the analytics design events sent, the objects focus keys name (the tutorial's finger,
/// a highlighted button), a sensible player's next touch for `autoplay`, the field workers' hire and training, and a
/// transport system's next level. The app layer implements it over the game's features; nothing in the game calls
/// it.
class IPlayProbe {
public:
    virtual ~IPlayProbe() = default;

    virtual bool Offers(PlayFeature feature) const = 0;

    /// The amount of a resource ("resources/soft"); empty when the wallet holds no such resource.
    virtual std::optional<double> WalletAmount(std::string_view id) const = 0;
    /// Adds to the wallet; false when it holds no such resource.
    virtual bool Grant(std::string_view id, double amount) = 0;
    /// The labels of the design events analytics received in this launch, in order.
    virtual std::vector<std::string> DesignEvents() const = 0;
    /// The live object a focus key names; null when it names none now.
    virtual engine::SceneObject* FocusTarget(std::string_view key) const = 0;
    /// Where a focus key's world object shows on the screen, in pixels from the top left; empty for an interface
    /// target, for one behind the camera and when the key names nothing.
    virtual std::optional<glm::vec2> FocusScreenPoint(std::string_view) const { return std::nullopt; }
    /// Empty when a sensible player would touch nothing now: follows the tutorial's finger and dialogs, buys,
    /// upgrades, takes orders, rewards and prestige, by touches alone.
    virtual std::optional<PlayerMove> NextMove() = 0;
    /// Where the world's tap targets stand on screen now (building places, the fields' entry, anything whose tap opens
    /// a window), in pixels from the top left, in a fixed order; what a player sees to tap beyond the interface.
    virtual std::vector<glm::vec2> WorldTaps() const { return {}; }
    /// Whether a tutorial lesson is running its steps, so that a sensible player follows it and buys nothing else.
    virtual bool LessonRunning() const { return false; }
    /// Shows a reward of the resource bursting toward its counter; false when nothing shows such bursts.
    virtual bool Burst(std::string_view /*id*/) { return false; }
    /// Puts whole units of a resource into the stock of the warehouse with that key, or takes them out when the
    /// amount is negative, as production and pickup do; false when no such warehouse or slot is in the world.
    virtual bool Stock(std::string_view /*warehouseKey*/, std::string_view /*id*/, double /*amount*/) { return false; }
    /// Hires or trains, paid from the wallet; false when nothing happened (the wallet refused, or the kind has its
    /// most workers or its top training).
    virtual bool Fields(FieldsAction /*action*/) { return false; }
    /// Raises a standing building's track by one, paid from the wallet as the building panel pays; false when
    /// nothing happened (no such building standing, the track at its top, or the wallet refused).
    virtual bool Upgrade(std::string_view /*productionKey*/, UpgradeTrack /*track*/) { return false; }
    /// Raises the transport system with this key one level, as a paid purchase of the level does; the new level, or
    /// empty when no system of the running scenes has the key.
    virtual std::optional<int> TransportLevelUp(std::string_view /*key*/) { return std::nullopt; }
    /// Orders, as the orders window would press or show them: "accept" takes the manual order's shown offer,
    /// "take" takes the reward of the delivered order; "loading", "away", "delivered" and "idle" hold when the
    /// running order loads, has all its goods on the truck's trip, waits for Take, or no order runs. False when the
    /// action did nothing or the state does not hold.
    virtual bool Order(std::string_view /*action*/) { return false; }

    /// Puts a lesson at the head of the tutorial's queue that points the finger at the focus key until it is
    /// tapped; false when the game has no tutorial.
    virtual bool Point(std::string_view /*key*/) { return false; }

    /// The keys of the records the game holds otherwise than a launch now would read them: what a kill at this
    /// moment would lose.
    virtual std::vector<std::string> UnsavedRecords() { return {}; }

    /// Everything the main currency can buy now, each with its price: a building for sale, a standing building's
    /// next level on either track, a transport system's next level, the next plot, the next hire and training of
    /// each kind of field worker. Names are stable while the thing stays the same ("revenue press_1 4" is that
    /// building's fourth revenue level), so a new name is something new to buy.
    virtual std::vector<std::pair<std::string, double>> Prices() const { return {}; }
};

}  // namespace app
