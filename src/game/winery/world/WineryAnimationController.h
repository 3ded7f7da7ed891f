#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/animation/BaseAnimatorStates.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/MovementComponent.h"

namespace game::winery::world {

/// One stop of a guest's round: a place to walk to, and the animation played there (an animator trigger leading to
/// a state of the same name). When that state is left, the stop is over.
/// Its listeners belong to the guest that walks it.
class PointAnimation {
public:
    void Init(const engine::Owner& owner, engine::Animator& animator, transport::MovementComponent& movement,
              std::function<void()> onEndAnimation);
    void Execute();
    void Stop();

    const std::string& AnimationName() const { return _animationName; }

    void Describe(engine::Fields& f);

private:
    void OnEnterTrigger();
    void OnExitAnimationState(const engine::AnimatorStateInfo& info);

    std::string _animationName;
    engine::Ref<transport::DestinationTrigger> _trigger;
    const engine::Owner* _owner = nullptr;
    engine::Animator* _animator = nullptr;
    transport::MovementComponent* _movementComponent = nullptr;
    std::function<void()> _onEndAnimation;
};

/// A party guest walking a round of stops at the bar, playing an animation at each, for as long as it is shown; it
/// picks up where it stopped when shown again. A guest with a single stop plays it once and then stays idle.
class WineryAnimationController : public engine::Component {
public:
    WineryAnimationController() : engine::Component(engine::Frames::Update) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void NextAnimation();
    int CurrentIndex() const { return _currentIndex; }

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<transport::MovementComponent> _movement;
    engine::Ref<engine::Animator> _animator;
    int _currentIndex = 0;
    std::vector<PointAnimation> _animations;
    bool _ready = false;
};

}  // namespace game::winery::world
