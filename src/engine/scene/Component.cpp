/*
 * Ties a component to its scene object: toggling it notifies the scene, and its routines run on
 * the scene's routine service with the component as owner. Without an object, toggling only stores
 * the flag, the stop calls do nothing and starting a routine throws.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    // Stored before the scene is told, so that ActiveAndEnabled already reflects the new flag
    // during Enliven or Deaden.
    _enabled = enabled;
    if (!_object) {
        return;
    }
    if (enabled) {
        _object->GetScene().Enliven(*this);
    } else {
        _object->GetScene().Deaden(*this);
    }
}

bool Component::ActiveAndEnabled() const { return _enabled && _object && _object->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object || !_object->ActiveInHierarchy() || _object->Destroying()) {
        throw std::logic_error("a routine cannot start on " +
                               (_object ? ScenePath(*_object) : std::string("a detached component")) +
                               ", which is inactive or destroyed");
    }
    return _object->GetScene().Services().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (_object) {
        _object->GetScene().Services().routines.Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (_object) {
        _object->GetScene().Services().routines.StopAll(*this);
    }
}

}  // namespace engine
