#pragma once

#include "core/input/IRaycastService.h"
#include "core/input/IRaycastable.h"
#include "game/tutorial/highlight/FocusObject.h"

namespace game::tutorial::highlight {

/// A focus target in the world: a ray from the player's tap that hits exactly this object is the tap (a hit on a
/// child does not count). It marks its object tappable itself, so that its collider, the ray's target and the
/// focus always share one object.
class FocusWorldObject : public FocusObject, public core::input::IRaycastable {
public:
    void Inject(engine::Container& container) override;
    void OnInjectRaycastService(core::input::IRaycastService& raycastService);

protected:
    void OnDestroyed() override;
    void OnDisabled() override {}

private:
    void OnRaycastHit(engine::SceneObject& hit);

    core::input::IRaycastService* _raycastService = nullptr;
    engine::Connection _hitConnection;
};

/// The scene's name, then the object's path from its root: how a trace names what was tapped.
std::string GetPath(const engine::SceneObject& object);

}  // namespace game::tutorial::highlight
