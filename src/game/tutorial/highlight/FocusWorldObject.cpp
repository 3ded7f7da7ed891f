/*
 * Listens to the raycast service and turns a hit on its own object into a tap. Registration under
 * the key comes first, through the base class; without a raycast service the target is still
 * registered but gets no hits.
 */
#include "game/tutorial/highlight/FocusWorldObject.h"

#include "engine/container/Container.h"
#include "engine/scene/ScenePath.h"

namespace game::tutorial::highlight {

std::string GetPath(const engine::SceneObject& object) { return engine::ScenePath(object); }

void FocusWorldObject::Inject(engine::Container& container) {
    FocusObject::Inject(container);
    if (auto* raycastService = container.TryResolve<core::input::IRaycastService>()) {
        OnInjectRaycastService(*raycastService);
    }
}

void FocusWorldObject::OnInjectRaycastService(core::input::IRaycastService& raycastService) {
    // A second injection replaces the listener; keeping both would report one tap twice.
    if (_raycastService) {
        _raycastService->RemoveOnRaycastHitListener(_hitConnection);
    }
    _raycastService = &raycastService;
    _hitConnection =
        raycastService.AddOnRaycastHitListener(*this, [this](engine::SceneObject& hit) { OnRaycastHit(hit); });
}

void FocusWorldObject::OnRaycastHit(engine::SceneObject& hit) {
    // The service reports hits on other objects too, so the object's identity decides.
    if (&hit != &Object()) {
        return;
    }
    Trace("Raycast to: " + GetPath(Object()));
    Click();
}

void FocusWorldObject::OnDestroyed() {
    // Cleared after removal, so the connection is not given up twice.
    if (_raycastService) {
        _raycastService->RemoveOnRaycastHitListener(_hitConnection);
        _raycastService = nullptr;
    }
}

}  // namespace game::tutorial::highlight
