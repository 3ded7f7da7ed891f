#pragma once

#include <utility>

#include "core/startup/ICoroutineRunner.h"
#include "engine/platform/IHttp.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Routines.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Tweens.h"
#include "support/ManualClock.h"

namespace testing_support {

/// Starts routines on the test's scheduler, as the game's runner object does on the engine's.
class Runner : public core::startup::ICoroutineRunner {
public:
    explicit Runner(engine::Routines& routines) : _routines(routines) {}
    engine::RoutineHandle StartCoroutine(const engine::Owner& owner, engine::Routine routine) override {
        return _routines.Start(owner, std::move(routine));
    }
    void StopCoroutine(engine::RoutineHandle handle) override { _routines.Stop(handle); }

private:
    engine::Routines& _routines;
};

/// Frame time, routines and tweens over a wall clock that moves only with the frames the test runs.
struct Runtime {
    explicit Runtime(ManualClock& wall, engine::Diagnostics quietOrNot = {})
        : diagnostics(std::move(quietOrNot)),
          time(wall),
          routines(time, diagnostics),
          tweens(time, diagnostics),
          runner(routines),
          _wall(wall) {}

    static engine::Diagnostics Quiet() {
        engine::Diagnostics quiet;
        quiet.SetLogEnabled(false);
        return quiet;
    }

    /// Each frame moves the wall clock and frame time by the same step, delivers answers from `polled` if set, then
    /// runs routines and tweens.
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            _wall.Advance(seconds);
            time.Advance(seconds);
            if (polled != nullptr) {
                polled->Poll();
            }
            routines.Update();
            tweens.Update();
        }
    }

    engine::Diagnostics diagnostics;
    engine::Time time;
    engine::Routines routines;
    engine::Tweens tweens;
    Runner runner;
    engine::IHttp* polled = nullptr;

private:
    ManualClock& _wall;
};

}  // namespace testing_support
