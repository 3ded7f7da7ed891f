#pragma once

#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "core/animation/BaseAnimatorStates.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/vineyard/FieldsConfigs.h"

namespace game::vineyard {

/// What the field systems hold of a worker figure: send it somewhere, ask how far it still has to go, stop it, and
/// switch its look between walking, planting, gathering and carrying. The walk itself is the navigation agent on the
/// same object.
class NavMeshMover : public engine::Component {
public:
    static constexpr float NoDistance = std::numeric_limits<float>::max();
    static constexpr int RevenueBurst = 10;

    NavMeshMover() : engine::Component(engine::Frames::Update) {}

    void Describe(engine::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init(float speed, float stoppingDistance);
    void SetDestination(glm::vec3 point);
    /// Horizontal distance to the last destination; the largest float before the first.
    float GetDistance() const;
    void StopMoving();
    void StartPlanting() { StartWork("Plant"); }
    void StartGather() { StartWork("Gather"); }
    void Loading();
    void Unloading();

    engine::NavAgent* Agent() const { return _agent.Get(); }
    std::optional<glm::vec3> TargetPoint() const { return _targetPoint; }

private:
    void StartWork(const char* state);
    bool HasWorking() const;
    /// The carrying pose, whichever kind of parameter the look gives it.
    void SetLoaded(float value);
    void ExitWork(const engine::AnimatorStateInfo& info);
    engine::Animator& Look() const;
    engine::NavAgent& NavigationAgent();

    engine::Ref<engine::SceneObject> _boxGrape;
    engine::AssetRef<WorkerConfig> _config;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::render::ParticleEmitter> _revenueVfx;
    std::optional<glm::vec3> _targetPoint;
    engine::Ref<engine::NavAgent> _agent;
    std::vector<core::animation::BaseAnimatorStates*> _baseAnimatorStates;
};

}  // namespace game::vineyard
