/*
 * Returns the object to its pool, then announces it, then removes this component.
 */
#include "game/effects/AutoPoolObject.h"

#include <utility>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game::effects {

void AutoPoolObject::Destroy() {
    engine::Ref<AutoPoolObject> self(this);
    // Clearing the pointer first makes Bound false during the release, so a repeated Destroy
    // cannot release twice.
    core::layouts::ObjectPool* pool = std::exchange(_objectPool, nullptr);
    if (pool != nullptr && !Object().Destroying()) {
        pool->Release(&Object());
    }
    _onStartDestroy.Raise();
    // The release or a listener may have ended this component.
    if (self) {
        Object().RemoveComponent(*this);
    }
}

}  // namespace game::effects
