#pragma once

#include "core/input/IRaycastService.h"
#include "core/input/TouchInputService.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"

namespace engine {
class Input;
}

namespace core::input {

/// Decides what a gesture means. One that begins over the interface belongs to it: the raycaster announces its
/// start and end so that the camera can stand still meanwhile. One that begins over the world and ends without
/// having become a drag or a pinch is a tap, cast into the world at the point of release.
class Raycaster : public engine::Owner {
public:
    enum class RaycastType { Ui = 0, WorldObject = 1 };

    ENGINE_INJECT(Raycaster(TouchInputService& touchInputService, IRaycastService& raycastService,
                            engine::Input& eventSystem));
    Raycaster(const Raycaster&) = delete;
    Raycaster& operator=(const Raycaster&) = delete;

    engine::Event<> OnUiDragStart;
    engine::Event<> OnUiDragEnd;

    RaycastType CurrentType() const { return _raycastType; }
    bool CanRaycast() const { return _canRaycast; }

private:
    void SubscribeToTouchInputController();
    RaycastType GetTypeRaycast() const;
    void OnClickDown(glm::vec3 position);
    void OnClickUp(glm::vec3 position);
    void OnDragStart(glm::vec3 position, bool isLongTap);
    void OnPinchStart(glm::vec3 center, float distance);

    TouchInputService& _touchInputService;
    IRaycastService& _raycastService;
    bool _canRaycast = true;
    engine::Input& _eventSystem;
    RaycastType _raycastType = RaycastType::WorldObject;
};

}  // namespace core::input
