/*
 * Runs one delayed return per activation; disabling the object cancels it.
 */
#include "game/effects/DestroVfxFromPool.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/effects/AutoPoolObject.h"

namespace game::effects {

void DestroVfxFromPool::OnEnable() {
    // Drops any pending return, so the full 3 seconds count from the latest activation.
    _return.Kill();
    _return = Object().GetScene().Services().tweens.DelayedCall(*this, LifeSeconds, [this] { ReturnToPool(); });
}

void DestroVfxFromPool::OnDisable() { _return.Kill(); }

void DestroVfxFromPool::ReturnToPool() {
    for (AutoPoolObject* autoPool : Object().GetComponents<AutoPoolObject>()) {
        // A spent component can linger until the frame ends, so the search passes over it to one
        // that still has its pool.
        if (autoPool->Bound()) {
            autoPool->Destroy();
            return;
        }
    }
}

}  // namespace game::effects
