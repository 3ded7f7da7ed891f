#pragma once

#include <cstdint>

#include "engine/runtime/Tweens.h"
#include "engine/scene/Component.h"

namespace screens::hud {

/// Something on the interface that can draw the eye and stop doing so.
class IAnimationCommand {
public:
    virtual ~IAnimationCommand() = default;
    virtual void Animate() = 0;
    virtual void Kill() = 0;
};

/// Makes a button hop in place, again and again with a short pause, until it is told to stop; it then lands where it
/// started. A second `Animate` starts the loop afresh.
class ButtonJumpAnimation : public engine::Component, public IAnimationCommand {
public:
    void Animate() override;
    void Kill() override;
    bool Running() const { return _delay.Alive() || _sequence.Alive(); }

    void Describe(engine::Fields& f) override;

private:
    void CreateJump(std::uint64_t loop);

    float _power = 50;
    float _duration = 0.4F;
    float _delaySeconds = 0.1F;
    engine::Ease _ease = engine::Ease::Linear;
    engine::TweenHandle _sequence;
    engine::TweenHandle _delay;
    std::uint64_t _loop = 0;  // a jump restarts the loop only while its loop is the current one
};

}  // namespace screens::hud
