#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game::transport {
class MovementComponent;
}

namespace devtools {

/// Drives a vehicle by hand while a scene is built: to a marked point, or home to its idle point.
class CarController : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void GoToPoint();
    void GoToHome();

private:
    engine::Ref<game::transport::MovementComponent> _movementComponent;
    engine::Ref<engine::SceneObject> _point;
};

/// Shows one of several stand-in surroundings at a time; each `Change` shows the next, wrapping round.
class ChangeEnvironment : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Change();
    void SetEnvironments(std::vector<engine::Ref<engine::SceneObject>> environments) {
        _environments = std::move(environments);
    }
    int CurrentStep() const { return _currentStep; }

private:
    std::vector<engine::Ref<engine::SceneObject>> _environments;
    int _currentStep = 0;
};

/// Steps the estate's storage through its three sites while the main scene is laid out: beside the main factory,
/// the filter, or the parker. It starts on the last, so the first change goes to the main factory.
class ChangeMainSceneTool : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void ChangeScene();
    void UpdateShow();
    void SetSites(engine::SceneObject& storage, engine::SceneObject& mainfactory, engine::SceneObject& filter,
                  engine::SceneObject& parker) {
        _storage = storage;
        _mainfactory = mainfactory;
        _filter = filter;
        _parker = parker;
    }
    int CurrentStep() const { return _currentStep; }

private:
    int _steps = 0;
    engine::Ref<engine::SceneObject> _storage;
    engine::Ref<engine::SceneObject> _mainfactory;
    engine::Ref<engine::SceneObject> _filter;
    engine::Ref<engine::SceneObject> _parker;
    int _currentStep = 2;
};

}  // namespace devtools
