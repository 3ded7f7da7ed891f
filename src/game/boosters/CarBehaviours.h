#pragma once

#include <functional>

#include "engine/animation/StateMachineBehaviour.h"

namespace game::boosters {

/// An animator state that calls its callback, when one is set, as the state is left. The view that plays the
/// state sets it; each animator has its own behaviour objects, so no callback is shared between cars.
class StateExitCallback : public engine::StateMachineBehaviour {
public:
    void Init(std::function<void()> action) { _action = std::move(action); }
    void OnStateExit(const engine::AnimatorStateInfo&) override {
        if (_action) {
            _action();
        }
    }

private:
    std::function<void()> _action;
};

/// The car door has opened: the investor steps out.
class CarDoorBehaviour : public StateExitCallback {};
/// The car has driven off stage.
class CarOutBehaviour : public StateExitCallback {};

}  // namespace game::boosters
