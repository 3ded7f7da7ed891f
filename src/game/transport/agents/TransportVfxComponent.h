#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace game::transport {

/// Holds a vehicle's sleep effect, the particles over a sleeping agent, so that the agent can show and hide it
/// without knowing what it looks like. A vehicle without one simply shows nothing.
class TransportVfxComponent : public engine::Component {
public:
    void SetActiveSleepVfx(bool active) {
        engine::SceneObject* vfx = _sleepVfx.Get();
        if (vfx && vfx->ActiveSelf() != active) {
            vfx->SetActive(active);
        }
    }
    engine::SceneObject* SleepVfx() const { return _sleepVfx.Get(); }
    void SetSleepVfx(engine::SceneObject* vfx) { _sleepVfx = vfx; }

    void Describe(engine::Fields& f) override { f("sleepVfx", _sleepVfx); }

private:
    engine::Ref<engine::SceneObject> _sleepVfx;
};

}  // namespace game::transport
