#pragma once

#include "engine/runtime/Tweens.h"
#include "engine/scene/Component.h"

namespace game::effects {

/// Sends a pooled effect home 3 s after each time it is switched on, through the `AutoPoolObject` the effects
/// service put on it; an object without one stays.
class DestroVfxFromPool : public engine::Component {
public:
    static constexpr double LifeSeconds = 3;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ReturnToPool();

    engine::TweenHandle _return;
};

}  // namespace game::effects
