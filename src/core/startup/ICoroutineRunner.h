#pragma once

#include "engine/runtime/Engine.h"
#include "engine/runtime/Routines.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace core::startup {

/// The one shared runner of timed routines. A routine names its owner and ends with it; its first step runs inside
/// `StartCoroutine`.
class ICoroutineRunner {
public:
    virtual ~ICoroutineRunner() = default;
    virtual engine::RoutineHandle StartCoroutine(const engine::Owner& owner, engine::Routine routine) = 0;
    virtual void StopCoroutine(engine::RoutineHandle handle) = 0;
};

/// The runner as a component on an object of its own in the project-wide scene, over the engine's routines.
class CoroutineRunner : public engine::Component, public ICoroutineRunner {
public:
    engine::RoutineHandle StartCoroutine(const engine::Owner& owner, engine::Routine routine) override {
        return Object().GetScene().Services().routines.Start(owner, std::move(routine));
    }
    void StopCoroutine(engine::RoutineHandle handle) override { Object().GetScene().Services().routines.Stop(handle); }
};

}  // namespace core::startup
