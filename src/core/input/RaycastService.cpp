/*
 * Turns the pointer's screen position into a physics ray and raises the hit event when the object
 * it meets passes the target filter. Setting a target narrows later casts to that one component;
 * removing it lets any tappable object through again.
 */
#include "core/input/RaycastService.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace core::input {

RaycastService::RaycastService(engine::render::Camera& camera, engine::Input& eventSystem, engine::Physics& physics)
    : _camera(camera), _eventSystem(eventSystem), _physics(physics) {}

void RaycastService::RemoveRaycastTarget() {
    _raycastTarget = nullptr;
    _hasRaycastTarget = false;
}

void RaycastService::SetRaycastTarget(IRaycastable* raycastable) {
    // The handle reads null both when no target was set and when the target has been destroyed;
    // the separate flag keeps these two cases apart.
    _raycastTarget = dynamic_cast<engine::Component*>(raycastable);
    _hasRaycastTarget = raycastable != nullptr;
}

void RaycastService::Raycast() { Raycast(engine::Physics::AllLayers); }

void RaycastService::Raycast(std::uint32_t layerMask) {
    const engine::render::Ray view = _camera.ScreenPointToRay(_eventSystem.PointerPosition());
    const std::optional<engine::RaycastHit> hit =
        _physics.Raycast(engine::Ray{view.origin, view.direction}, _maxRaycastDistance, layerMask);
    if (!hit) {
        return;
    }
    // The cast yields a single hit, so a collider without an `IRaycastable` hides a tappable
    // object behind it.
    engine::SceneObject& object = hit->collider->Object();
    IRaycastable* found = object.GetComponent<IRaycastable>();
    if (!found || (_hasRaycastTarget && dynamic_cast<engine::Component*>(found) != _raycastTarget.Get())) {
        return;
    }
    _onRaycastHit.Raise(object);
}

}  // namespace core::input
