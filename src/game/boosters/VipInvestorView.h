#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/boosters/BoosterViewKernel.h"
#include "game/boosters/CarBehaviours.h"

namespace game::boosters {

/// The investor on foot: he walks his idle points in order, over and over, and on his way back returns to where
/// he got out, then disappears. The animator's "Speed" follows his pace.
class InvestorWalker : public engine::Component {
public:
    static constexpr float WalkSpeed = 2.2F;

    InvestorWalker() : engine::Component(engine::Frames::Update) {}

    /// Brings the points to the walker's height and notes where he stands.
    void Construct();
    void StartWalking();
    /// Stops the walk and goes back; `callback` once there, or at once when he is not out.
    void EndQueue(std::function<void()> callback);

    const std::vector<glm::vec3>& IdlePoints() const { return _idlePoints; }
    int CurrentPoint() const { return _currentPoint; }

    void Describe(engine::Fields& f) override;
    void Awake() override { Construct(); }
    void Update() override;

private:
    /// True once at `target`.
    bool StepTowards(glm::vec3 target, float delta);

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::SceneObject>> _points;
    std::vector<glm::vec3> _idlePoints;
    int _currentPoint = 0;
    glm::vec3 _startPos{0};
    bool _walking = false;
    bool _returning = false;
    std::function<void()> _onBack;
    float _speed = 0;
};

/// The VIP investor in the world: his car drives up as the offer comes, he gets out and walks about while it
/// stands, and at the end of the visit he walks back and the car takes him away.
class VipInvestorView : public engine::Component, public IBoosterView {
public:
    static constexpr double ShowDelay = 0.5;

    engine::Event<>& OnInitialized() override { return _onInitialized; }
    void OnPreAvailable() override;
    void OnAvailable() override;
    void OnCooldown(bool rejected) override;
    void OnBoost(const std::shared_ptr<core::clock::Time>& startTime, float duration) override;
    bool IsInitialized() const override { return _isInitialized; }

    bool InvestorShown() const { return _investor && _investor->ActiveSelf(); }

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void Start() override;

private:
    void EndVisit();
    void ShowCar(bool shown);

    engine::Ref<engine::Animator> _carAnimator;
    engine::Ref<engine::SceneObject> _go;
    engine::Ref<engine::SceneObject> _investor;
    engine::Ref<InvestorWalker> _investorWalker;
    engine::Event<> _onInitialized;
    bool _isInitialized = false;
    engine::Owner _visit;
};

}  // namespace game::boosters
