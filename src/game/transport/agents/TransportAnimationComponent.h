#pragma once

#include <functional>

#include "core/resources/ResourceConfig.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game::transport {

class DestinationTrigger;
class MovementComponent;
class ResourceCharacterSelector;

/// Drives a vehicle's looks from what it does: the animator's "Speed" follows the mover's speed each frame,
/// "Loaded" tells whether it carries something, and the cargo models come and go a unit at a time through the
/// vehicle's cargo selector, if it has one. A vehicle without a selector loads and unloads at once.
class TransportAnimationComponent : public engine::Component {
public:
    TransportAnimationComponent() : engine::Component(engine::Frames::Update) {}

    void Init(DestinationTrigger& trigger) { _trigger = &trigger; }
    /// What the editor sets, for vehicles put together in code.
    void SetParts(MovementComponent* movementComponent, engine::Animator* animator) {
        _movementComponent = movementComponent;
        _animator = animator;
    }
    void PlayCard(bool loaded);
    void SetResource(const core::resources::IResourceConfig* resource, int count);
    void Loading(const core::resources::IResourceConfig* resource, int count, std::function<void()> onComplete);
    void Unloading(const core::resources::IResourceConfig* resource, int count, std::function<void()> onComplete);
    /// Shows no cargo and ends a load or unload under way.
    void UnloadResource();

    engine::Animator* GetAnimator() const { return _animator.Get(); }
    ResourceCharacterSelector* Selector() const { return _resourceCharacterSelector.Get(); }

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;

private:
    static constexpr float StepSeconds = 0.25F;

    engine::Ref<MovementComponent> _movementComponent;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<ResourceCharacterSelector> _resourceCharacterSelector;
    engine::Ref<DestinationTrigger> _trigger;
    bool _searched = false;
    void FindSelector();
};

}  // namespace game::transport
