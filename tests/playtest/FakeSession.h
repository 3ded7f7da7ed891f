/*
 * Stands in for the running game: a session that answers from, and writes to, a plain struct which
 * the test owns. Stepping a frame raises the frame count and then calls onFrame. Writes meant for
 * the next launch wait in a pending list until Restart moves them to the store and calls onLaunch.
 * Some reads hand over what they return and leave it empty, and several calls for things the fake
 * lacks throw Failure. The world must outlive every session that refers to it.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "playtest/Session.h"

namespace playtest::testing {

/// What a small stand-in for the game holds: a screen of elements that a test lays out, a store, a wallet, and a
/// log of the fingers pushed. `onFrame` changes it as frames pass. What it has not been given reads as not
/// available. It outlives the session that a play owns, so a test reads it afterwards.
struct FakeWorld {
    glm::ivec2 screen{100, 200};
    // In drawing order: HitTest treats a later element as lying over an earlier one.
    std::vector<Element> elements;
    std::map<std::string, std::string> store;
    // Empty means that there is no wallet yet, and Wallet and Grant then throw.
    std::optional<std::map<std::string, double>> wallet;
    std::vector<std::string> events;
    std::map<std::string, std::vector<std::string>> analytics;  // the lines each analytics stand-in wrote
    std::map<std::string, std::int32_t> focus;
    std::map<std::string, glm::vec2> focusPoints;  // world objects on screen by their focus keys
    std::map<std::string, int> transportLevels;
    // Only the first is offered, and NextMove leaves it in place, so a test changes the list
    // itself.
    std::vector<Move> moves;
    std::vector<glm::vec2> worldTaps;
    std::optional<double> zoom;
    // Must hold a list, even an empty one, before Workers accepts anything.
    std::optional<std::vector<std::pair<WorkerAction, WorkerKind>>> workers;  // what hires and trainings reached
    bool workersRefuse = false;
    std::function<void(FakeWorld&)> onFrame;
    std::function<void(FakeWorld&)> onLaunch;            // after a restart has written the store
    std::vector<std::string> unsaved;                    // what the game holds otherwise than the store, until asked
    std::vector<std::pair<std::string, double>> prices;  // what the wallet could buy, by name

    // Runs on through restarts; a test that needs a frame number to come again sets it to 0.
    int frames = 0;
    std::vector<Finger> fingers;
    // Runs parallel to `fingers`: the same index is the same event.
    std::vector<int> fingerFrames;  // the frame count when each finger event came
    std::vector<double> restarts;
    // Applied in order at the next restart, so the last write to a key wins.
    std::vector<std::pair<std::string, std::string>> pending;
    std::vector<std::string> errorLines;
    // A running total: taking the error lines does not lower it.
    int errors = 0;
    bool shutDown = false;

    void AddError(const std::string& line) {
        ++errors;
        errorLines.push_back(line);
    }
};

/// The session over a `FakeWorld`.
class FakeSession : public ISession {
public:
    explicit FakeSession(FakeWorld& world) : _world(world) {}

    glm::ivec2 ScreenSize() const override { return _world.screen; }
    void StepFrame() override {
        ++_world.frames;
        // An unset std::function throws when called, hence the check.
        if (_world.onFrame) {
            _world.onFrame(_world);
        }
    }
    // The order matters: clear if a replacement was asked for, apply the pending writes, then call
    // the hook, which thus sees the new store. With a store of {a, b} and a pending c, a plain
    // restart gives {a, b, c}, a replacing one {c}.
    void Restart(double seconds) override {
        _world.restarts.push_back(seconds);
        // Reading the flag also resets it, so the restart after this one adds to the store again.
        if (std::exchange(_replace, false)) {
            _world.store.clear();
        }
        for (const auto& [key, json] : _world.pending) {
            _world.store[key] = json;
        }
        // Emptied before the hook, so that a write the hook queues is kept for the following
        // launch.
        _world.pending.clear();
        if (_world.onLaunch) {
            _world.onLaunch(_world);
        }
    }
    void Push(const Finger& finger) override {
        _world.fingers.push_back(finger);
        _world.fingerFrames.push_back(_world.frames);
    }
    void Shutdown() override { _world.shutDown = true; }

    std::vector<Element> Elements() override { return _world.elements; }
    std::optional<double> CameraZoom() override { return _world.zoom; }
    // Searches from the topmost element down and passes over those that take no taps, so a point
    // on a price label finds the button beneath it.
    std::optional<std::int32_t> HitTest(glm::vec2 point) override {
        for (auto it = _world.elements.rbegin(); it != _world.elements.rend(); ++it) {
            if (it->takesTaps && it->rect.Contains(point)) {
                return it->id;
            }
        }
        return std::nullopt;
    }

    bool HasRecord(const std::string& key) override { return _world.store.contains(key); }
    std::optional<std::string> Record(const std::string& key) override {
        // Checked first because indexing a missing key would add an empty record to the store.
        return _world.store.contains(key) ? std::optional(_world.store[key]) : std::nullopt;
    }
    // The store itself is unchanged until Restart, so Record still gives the old text.
    void StoreForNextLaunch(const std::string& key, const std::string& json) override {
        _world.pending.emplace_back(key, json);
    }
    std::vector<std::pair<std::string, std::string>> StoreEntries() override {
        return {_world.store.begin(), _world.store.end()};
    }
    // Drops any writes already pending; writes queued afterwards are added to these entries.
    void ReplaceStoreForNextLaunch(const std::vector<std::pair<std::string, std::string>>& entries) override {
        _world.pending = entries;
        _replace = true;
    }
    // Each report is given once: a second call returns nothing until a hook or test fills the list
    // again.
    std::vector<std::string> UnsavedRecords() override { return std::exchange(_world.unsaved, {}); }
    std::vector<std::pair<std::string, double>> Prices() override { return _world.prices; }

    double Wallet(const std::string& id) override {
        if (!_world.wallet) {
            throw Failure("the wallet is not available: the game has no wallet yet");
        }
        // An id that the wallet lacks throws std::out_of_range, not Failure.
        return _world.wallet->at(id);
    }
    void Grant(const std::string& id, double amount) override {
        // Called only for its checks: it throws before the wallet is dereferenced, or before an
        // unknown id could be added.
        Wallet(id);
        (*_world.wallet)[id] += amount;
    }
    void Burst(const std::string&) override { throw Failure("no bursts here"); }
    void Stock(const std::string&, const std::string&, double) override { throw Failure("no warehouses here"); }
    std::vector<std::string> DesignEvents() override { return _world.events; }
    std::vector<std::string> AnalyticsLines(const std::string& service) override {
        const auto found = _world.analytics.find(service);
        return found == _world.analytics.end() ? std::vector<std::string>{} : found->second;
    }
    std::optional<glm::vec2> FocusPoint(const std::string& key) override {
        const auto found = _world.focusPoints.find(key);
        return found == _world.focusPoints.end() ? std::nullopt : std::optional<glm::vec2>(found->second);
    }
    std::optional<std::int32_t> Focus(const std::string& key) override {
        return _world.focus.contains(key) ? std::optional(_world.focus[key]) : std::nullopt;
    }
    std::optional<Move> NextMove() override {
        if (_world.moves.empty()) {
            return std::nullopt;
        }
        return _world.moves.front();
    }
    std::vector<glm::vec2> WorldTaps() override { return _world.worldTaps; }
    // Stores and returns the raised level: 3 becomes 4.
    int TransportLevelUp(const std::string& key) override {
        const auto found = _world.transportLevels.find(key);
        if (found == _world.transportLevels.end()) {
            throw Failure("wanted a transport system " + key + "; there is none");
        }
        return ++found->second;
    }
    bool Workers(WorkerAction action, WorkerKind kind) override {
        if (!_world.workers) {
            throw Failure("the field workers are not available: the game has no fields yet");
        }
        // A refusal returns false and logs nothing, unlike missing fields, which throw.
        if (_world.workersRefuse) {
            return false;
        }
        _world.workers->emplace_back(action, kind);
        return true;
    }
    bool Upgrade(const std::string&, UpgradeTrack) override {
        throw Failure("building upgrades are not available: the game has no buildings here");
    }
    void SetAdvertMode(engine::AdvertMode) override {}
    void Screenshot(const std::string&) override { throw Failure("a screenshot is not available"); }

    int ErrorCount() const override { return _world.errors; }
    std::vector<std::string> TakeErrorLines() override { return std::exchange(_world.errorLines, {}); }

private:
    FakeWorld& _world;
    bool _replace = false;
};

/// An element with a rectangle, for laying out a fake screen.
inline Element MakeElement(std::int32_t id, std::string path, Rect rect, bool takesTaps, std::string text = {},
                           std::int32_t parent = 0) {
    Element e;
    e.id = id;
    e.parent = parent;
    e.path = path;
    // Takes the part after the last slash: "Window/Press/Price" gives "Price". With no slash, npos
    // + 1 wraps to 0 and the whole path is the name.
    e.name = path.substr(path.rfind('/') + 1);
    e.text = std::move(text);
    e.rect = rect;
    e.takesTaps = takesTaps;
    return e;
}

}  // namespace playtest::testing
