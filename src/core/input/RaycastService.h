#pragma once

#include <cstdint>

#include "core/input/IRaycastService.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Input;
class Physics;
namespace render {
class Camera;
}
}  // namespace engine

namespace core::input {

/// Casts a ray from the world camera through the point where the pointer was last seen (where a tap ended) and
/// reports the object of the first collider it meets, if that object is tappable. The target is held by a checked
/// handle: once it is destroyed nothing counts as a hit until the target is removed.
class RaycastService : public IRaycastService, public engine::Owner {
public:
    ENGINE_INJECT(RaycastService(engine::render::Camera& camera, engine::Input& eventSystem, engine::Physics& physics));

    void Raycast() override;
    void Raycast(std::uint32_t layerMask) override;
    engine::Event<engine::SceneObject&>& OnRaycastHit() override { return _onRaycastHit; }
    void RemoveRaycastTarget() override;
    void SetRaycastTarget(IRaycastable* raycastable) override;

private:
    engine::render::Camera& _camera;
    float _maxRaycastDistance = 1000;
    engine::Event<engine::SceneObject&> _onRaycastHit;
    engine::Input& _eventSystem;
    engine::Physics& _physics;
    engine::Ref<engine::Component> _raycastTarget;
    bool _hasRaycastTarget = false;
};

}  // namespace core::input
