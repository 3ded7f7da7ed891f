/*
 * Assembles storage, clock, routines, tweens and timers into one launch that a test can step by
 * hand. The wall clock and the preferences are passed in and not owned, so a test can destroy a
 * launch and build another over the same saved state. Frames drives everything: time moves first,
 * then routines and tweens are updated.
 */
#pragma once

#include <memory>

#include "core/clock/TimeService.h"
#include "core/clock/TimeTweener.h"
#include "core/storage/DataStorageService.h"
#include "core/storage/JsonDataSaver.h"
#include "engine/container/Container.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "support/ManualClock.h"

namespace game_testing {

// Drops every registration, so no object is saved by way of this service.
class NoSavers : public core::storage::ISaverService {
public:
    void AddSavableObject(core::storage::ISavable&) override {}
    void RemoveSavableObject(core::storage::ISavable&) override {}
};

// Raises none of its events itself; a test can raise them through the references it returns.
class QuietLifecycle : public core::storage::ILifecycle {
public:
    engine::Event<bool>& OnApplicationFocus() override { return _focus; }
    engine::Event<bool>& OnApplicationPause() override { return _pause; }
    engine::Event<>& OnApplicationQuit() override { return _quit; }

private:
    engine::Event<bool> _focus;
    engine::Event<bool> _pause;
    engine::Event<> _quit;
};

class Runner : public core::startup::ICoroutineRunner {
public:
    explicit Runner(engine::Routines& routines) : _routines(routines) {}
    engine::RoutineHandle StartCoroutine(const engine::Owner& owner, engine::Routine routine) override {
        return _routines.Start(owner, std::move(routine));
    }
    void StopCoroutine(engine::RoutineHandle handle) override { _routines.Stop(handle); }

private:
    // Not owned: the routines must outlive this runner, which is why the launch declares them
    // before it.
    engine::Routines& _routines;
};

/// One launch of the game's record store, clock and timers over a wall clock and a preferences store that outlive
/// it, with a container holding them for the installers under test. Frames step the wall clock and frame time.
struct Launch {
    // Members are built in the order they are declared below, not in the order of this list. The
    // store takes savers and info, and the clock takes http and lifecycle, so those four must stay
    // declared above their users even though they are not listed here.
    Launch(testing_support::ManualClock& wall, engine::MemoryPreferences& preferences)
        : diagnostics(Quiet()),
          time(wall),
          routines(time, diagnostics),
          tweens(time, diagnostics),
          runner(routines),
          saver(preferences, diagnostics),
          save(saver),
          store(save, savers, info),
          firstPlay(preferences),
          clock(store, runner, firstPlay, lifecycle, wall, http, core::clock::TimeSettings{}, diagnostics),
          timers(clock, tweens),
          _wall(wall) {
        container.Bind<core::storage::IDataStorageService>().FromInstance(store);
        container.Bind<core::clock::ITimeService>().FromInstance(clock);
        container.Bind<core::clock::TimeTweenerFactory>().FromInstance(timers);
        container.Bind<engine::Tweens>().FromInstance(tweens);
    }

    static engine::Diagnostics Quiet() {
        engine::Diagnostics quiet;
        quiet.SetLogEnabled(false);
        return quiet;
    }

    // Takes count steps of the given length, so Frames(60, 1.0) passes a minute in 60 updates. A
    // count of zero does nothing.
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            // Both clocks move before anything is updated, so routines and tweens see the same new
            // moment within a frame.
            _wall.Advance(seconds);
            time.Advance(seconds);
            routines.Update();
            tweens.Update();
        }
    }

    engine::Diagnostics diagnostics;
    engine::Time time;
    engine::Routines routines;
    engine::Tweens tweens;
    Runner runner;
    engine::FakeHttp http;
    core::storage::JsonDataSaver saver;
    core::storage::SaveService save;
    NoSavers savers;
    core::storage::InfoDataStorageService info;
    core::storage::DataStorageService store;
    core::storage::FirstPlayChecker firstPlay;
    QuietLifecycle lifecycle;
    core::clock::TimeService clock;
    core::clock::TimeTweenerFactory timers;
    // Declared after the objects bound into it, so it is destroyed before them.
    engine::Container container;

private:
    testing_support::ManualClock& _wall;
};

}  // namespace game_testing
