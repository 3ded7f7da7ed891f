#pragma once

#include <cstdint>
#include <functional>

#include "core/input/IRaycastable.h"
#include "engine/runtime/Event.h"

namespace engine {
class SceneObject;
}

namespace core::input {

/// Casts taps into the world. Every listener hears every hit and decides for itself whether the tapped object
/// concerns it. A target, once set, narrows what counts as a hit to that one object.
class IRaycastService {
public:
    virtual ~IRaycastService() = default;

    /// Casts from the pointer's screen position and tells the listeners of a hit.
    virtual void Raycast() = 0;
    /// The same, through the given physics layers only.
    virtual void Raycast(std::uint32_t layerMask) = 0;

    virtual engine::Event<engine::SceneObject&>& OnRaycastHit() = 0;

    template <class T, class R>
    void AddOnRaycastHitListener(T& listener, R (T::*method)(engine::SceneObject&)) {
        OnRaycastHit().Subscribe(listener, method);
    }
    template <class T, class R>
    void RemoveOnRaycastHitListener(T& listener, R (T::*method)(engine::SceneObject&)) {
        OnRaycastHit().Unsubscribe(listener, method);
    }
    engine::Connection AddOnRaycastHitListener(const engine::Owner& owner,
                                               std::function<void(engine::SceneObject&)> callback) {
        return OnRaycastHit().Subscribe(owner, std::move(callback));
    }
    void RemoveOnRaycastHitListener(engine::Connection connection) { OnRaycastHit().Unsubscribe(connection); }

    virtual void RemoveRaycastTarget() = 0;
    virtual void SetRaycastTarget(IRaycastable* raycastable) = 0;
};

}  // namespace core::input
