#pragma once

#include <string>

#include <glm/glm.hpp>

#include "core/layouts/ObjectInterfaces.h"
#include "core/resources/ResourceConfig.h"
#include "game/effects/VFXEventType.h"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game::effects {

/// Pooled world effects and the coin burst of the interface. Spawned effects go back to their pool by themselves;
/// a burst flies a resource's icons to that resource's counter. Screen points are in pixels, y up, as input gives
/// them.
class IVFXService {
public:
    virtual ~IVFXService() = default;

    /// An effect of the named pool at `pos` under `parent`, turned as the parent is; null when no pool has the name.
    virtual engine::SceneObject* SpawnVFX(const std::string& name, glm::vec3 pos, engine::Transform* parent) = 0;
    /// An effect of the first pool configured for the moment; null when there is none.
    virtual engine::SceneObject* SpawnVFX(VFXEventType eventType, glm::vec3 pos, engine::Transform* parent) = 0;
    virtual void BoomCoin(const std::string& resourceId, glm::vec2 screenPosition) = 0;
    /// A burst from the middle of the pop-up layer.
    virtual void BoomCoin(const std::string& resourceId) = 0;
    virtual void BoomCoin(const core::resources::IResourceConfig& resourceConfig, glm::vec2 screenPosition) = 0;
    virtual void DestroyVFX(const std::string& name, engine::SceneObject& vfx) = 0;
    virtual void DestroyVFX(VFXEventType eventType, engine::SceneObject& vfx) = 0;
    /// The counter icon that bursts of resource `key` fly to; a key registered twice is an error.
    virtual void AddLayout(const std::string& key, engine::ui::RectTransform& transform) = 0;
};

/// The layout that burst icons fly in, which comes with the interface scene after the effects service is built:
/// null while there is none.
class IPopupRootProvider {
public:
    virtual ~IPopupRootProvider() = default;
    virtual core::layouts::ILayout* PopupRoot() const = 0;
};

}  // namespace game::effects
