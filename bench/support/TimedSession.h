#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "playtest/Session.h"
#include "support/FrameTimes.h"

namespace bench {

/// A session that times each frame it steps, and hands every frame to `afterStep` (which draws it, for the drawing
/// figures). Everything else goes straight to the session it wraps, so a play script runs on it unchanged and only the
/// game's own step, not the script's looking about between frames, is counted.
class TimedSession : public playtest::ISession {
public:
    /// `steps` gets each step's time on the wall clock, `working` (if given) the time the process's thread spent on
    /// it, which leaves out the moments the shared machine gave the core to someone else.
    TimedSession(playtest::ISession& inner, FrameTimes& steps, FrameTimes* working = nullptr)
        : _inner(inner), _steps(steps), _working(working) {}

    void SetAfterStep(std::function<void()> afterStep) { _afterStep = std::move(afterStep); }

    glm::ivec2 ScreenSize() const override { return _inner.ScreenSize(); }
    void StepFrame() override {
        const auto startWorking = _working ? ThreadTime() : std::chrono::nanoseconds(0);
        const auto start = std::chrono::steady_clock::now();
        _inner.StepFrame();
        _steps.Add(start, std::chrono::steady_clock::now() - start);
        if (_working) {
            _working->Add(start, ThreadTime() - startWorking);
        }
        if (_afterStep) {
            _afterStep();
        }
    }
    void Restart(double seconds) override { _inner.Restart(seconds); }
    void Push(const playtest::Finger& finger) override { _inner.Push(finger); }
    void Shutdown() override { _inner.Shutdown(); }
    std::vector<playtest::Element> Elements() override { return _inner.Elements(); }
    std::optional<std::int32_t> HitTest(glm::vec2 point) override { return _inner.HitTest(point); }
    bool HasRecord(const std::string& key) override { return _inner.HasRecord(key); }
    std::optional<std::string> Record(const std::string& key) override { return _inner.Record(key); }
    void StoreForNextLaunch(const std::string& key, const std::string& json) override {
        _inner.StoreForNextLaunch(key, json);
    }
    void ReplaceStoreForNextLaunch(const std::vector<std::pair<std::string, std::string>>& entries) override {
        _inner.ReplaceStoreForNextLaunch(entries);
    }
    std::vector<std::pair<std::string, std::string>> StoreEntries() override { return _inner.StoreEntries(); }
    std::vector<std::string> UnsavedRecords() override { return _inner.UnsavedRecords(); }
    std::vector<std::pair<std::string, double>> Prices() override { return _inner.Prices(); }
    double Wallet(const std::string& id) override { return _inner.Wallet(id); }
    void Grant(const std::string& id, double amount) override { _inner.Grant(id, amount); }
    void Burst(const std::string& id) override { _inner.Burst(id); }
    void Stock(const std::string& warehouseKey, const std::string& id, double amount) override {
        _inner.Stock(warehouseKey, id, amount);
    }
    std::vector<std::string> DesignEvents() override { return _inner.DesignEvents(); }
    std::vector<std::string> OpenedAddresses() override { return _inner.OpenedAddresses(); }
    std::optional<double> CameraZoom() override { return _inner.CameraZoom(); }
    std::optional<std::int32_t> Focus(const std::string& key) override { return _inner.Focus(key); }
    std::optional<glm::vec2> FocusPoint(const std::string& key) override { return _inner.FocusPoint(key); }
    std::optional<playtest::Move> NextMove() override { return _inner.NextMove(); }
    std::vector<glm::vec2> WorldTaps() override { return _inner.WorldTaps(); }
    bool LessonRunning() override { return _inner.LessonRunning(); }
    int TransportLevelUp(const std::string& key) override { return _inner.TransportLevelUp(key); }
    void Point(const std::string& key) override { _inner.Point(key); }
    bool Workers(playtest::WorkerAction action, playtest::WorkerKind kind) override {
        return _inner.Workers(action, kind);
    }
    bool Upgrade(const std::string& productionKey, playtest::UpgradeTrack track) override {
        return _inner.Upgrade(productionKey, track);
    }
    bool Order(const std::string& action) override { return _inner.Order(action); }
    void SetAdvertMode(engine::AdvertMode mode) override { _inner.SetAdvertMode(mode); }
    void Screenshot(const std::string& file) override { _inner.Screenshot(file); }
    app::Game* RunningGame() override { return _inner.RunningGame(); }
    int ErrorCount() const override { return _inner.ErrorCount(); }
    std::vector<std::string> TakeErrorLines() override { return _inner.TakeErrorLines(); }

private:
    playtest::ISession& _inner;
    FrameTimes& _steps;
    FrameTimes* _working;
    std::function<void()> _afterStep;
};

}  // namespace bench
