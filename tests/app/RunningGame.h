#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/windows/CommonUIService.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace testing_support {

/// The real game over a manual clock, a silent server and preferences in memory, on a save folder of the running
/// test's own: launched, stepped at 60 frames a second, relaunched on the same save as a restart does, and closed
/// expecting no error to have been logged. `options` and `seams` may be changed before a launch.
struct RunningGame {
private:
    engine::MemoryPreferences _ownPreferences;

public:
    static constexpr double Frame = 1.0 / 60;

    RunningGame() : preferences(_ownPreferences), saveDir(FreshTestSaveDir()) {}
    /// Over preferences that outlive this game, for a test that launches one game after another on them.
    explicit RunningGame(engine::MemoryPreferences& shared) : preferences(shared) {}
    virtual ~RunningGame() {
        if (game) {
            Close();
        }
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    void Launch() {
        seams.wallClock = &clock;
        seams.preferences = &preferences;
        seams.http = &http;
        app::GameOptions launched = options;
        launched.saveDir = saveDir;
        game = std::make_unique<app::Game>(std::move(launched), seams);
        OnLaunched();
    }
    void Close() {
        if (!game) {
            return;
        }
        OnClosing();
        const int errors = game->GetEngine().Services().diagnostics.ErrorCount();
        game.reset();
        EXPECT_EQ(errors, 0);
    }
    void Relaunch() {
        Close();
        Launch();
    }
    /// Frames of 1/60 s until `seconds` have passed.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += Frame) {
            StepOne();
        }
    }
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            StepOne();
        }
    }

    template <class T>
    T& Get() {
        return game->ProjectContainer().Resolve<T>();
    }
    engine::Scene* FindScene(const std::string& name) { return game->GetEngine().Services().scenes.Find(name); }
    engine::Scene& Interface() { return *FindScene("Scenes/Interface"); }
    engine::Container& InterfaceContainer() { return *Interface().GetContainer(); }
    screens::windows::CommonUIService& Windows() {
        return InterfaceContainer().Resolve<screens::windows::CommonUIService>();
    }
    game::wallet::PlayerResourcesModel& Wallet() { return Get<game::wallet::PlayerResourcesModel>(); }
    double Held(const std::string& id) { return Wallet().GetSlotData(id).Value(); }

    testing_support::ManualClock clock;
    engine::MemoryPreferences& preferences;
    engine::FakeHttp http;
    std::filesystem::path saveDir = TestSaveDir();
    app::GameOptions options{VENDANGE_TEST_ASSETS, {}, {}, 1};
    engine::PlatformSeams seams;
    std::unique_ptr<app::Game> game;

protected:
    /// After each launch, before any frame.
    virtual void OnLaunched() {}
    /// Before each closing.
    virtual void OnClosing() {}

private:
    void StepOne() {
        clock.Advance(Frame);
        game->Step(Frame);
    }
};

}  // namespace testing_support
