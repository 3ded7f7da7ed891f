/*
 * Gives three independent scene components actions for moving a vehicle, switching surroundings
 * and shifting the storage between sites. They work on references described as scene fields, and
 * unset ones are skipped. The two switching tools keep a current step that wraps to 0.
 */
#include "devtools/SceneTools.h"

#include "engine/scene/RefField.h"
#include "game/transport/agents/MovementComponent.h"

namespace devtools {

void CarController::Describe(engine::Fields& f) {
    f("_movementComponent", _movementComponent);
    f("_point", _point);
}

void CarController::GoToPoint() {
    if (_movementComponent && _point) {
        _movementComponent->MoveTo(_point->GetTransform().Position());
    }
}

void CarController::GoToHome() {
    if (_movementComponent) {
        _movementComponent->MoveToIdlePoint();
    }
}

void ChangeEnvironment::Describe(engine::Fields& f) {
    f("_environments", _environments);
    f("_currentStep", _currentStep);
}

void ChangeEnvironment::Change() {
    const int count = static_cast<int>(_environments.size());
    // With three environments the step goes 0, 1, 2, 0; with none it stays 0 and the loop does not
    // run.
    _currentStep = _currentStep + 1 >= count ? 0 : _currentStep + 1;
    for (int i = 0; i < count; ++i) {
        // An empty slot still takes up a step, during which no environment is shown.
        if (auto& environment = _environments[static_cast<std::size_t>(i)]) {
            environment->SetActive(i == _currentStep);
        }
    }
}

void ChangeMainSceneTool::Describe(engine::Fields& f) {
    f("steps", _steps);
    f("_storage", _storage);
    f("_mainfactory", _mainfactory);
    f("_filter", _filter);
    f("_parker", _parker);
    f("_currentStep", _currentStep);
}

void ChangeMainSceneTool::ChangeScene() {
    constexpr int Sites = 3;
    _currentStep = _currentStep + 1 >= Sites ? 0 : _currentStep + 1;
    UpdateShow();
}

void ChangeMainSceneTool::UpdateShow() {
    if (!_storage) {
        return;
    }
    engine::Transform& storage = _storage->GetTransform();
    // The main factory's position is the starting point, which stays in force at step 0, when
    // neither later site is active.
    if (_mainfactory) {
        storage.SetPosition(_mainfactory->GetTransform().Position());
    }
    // Order matters, as the last active site sets the final position: step 1 activates the filter
    // alone, while step 2 activates both and leaves the storage at the parker.
    const std::pair<engine::Ref<engine::SceneObject>*, int> sites[] = {{&_filter, 0}, {&_parker, 1}};
    for (auto [site, after] : sites) {
        if (!*site) {
            continue;
        }
        const bool active = _currentStep > after;
        (*site)->SetActive(active);
        if (active) {
            storage.SetPosition((*site)->GetTransform().Position());
        }
    }
}

}  // namespace devtools
