#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game::transport {
class MovementComponent;
}

namespace game::managers {

/// Drives a manager's looks: each frame the animator's "Speed" follows how fast the character moves, and when it
/// stops somewhere it plays one of the animator's triggers, drawn at random, as its action there.
class ManagerAnimationComponent : public engine::Component {
public:
    static constexpr const char* SpeedParam = "Speed";

    ManagerAnimationComponent() : engine::Component(engine::Frames::Update) {}

    void PlayRandomActionAnim();
    /// The names of the animator's trigger parameters, in its order.
    const std::vector<std::string>& ActionAnims() const { return _actionAnims; }
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    void Awake() override;
    void Update() override;

private:
    void Find();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<transport::MovementComponent> _movementComponent;
    std::vector<std::string> _actionAnims;
    bool _found = false;
};

}  // namespace game::managers
