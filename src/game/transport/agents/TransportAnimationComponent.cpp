/*
 * Mirrors a vehicle's motion and cargo in its animator and cargo selector. Each cargo method looks
 * the selector up first, through a search that runs once, and then either hands the work over or
 * finishes on the spot. The loaded flag rises when a load has ended but falls as soon as an unload
 * begins.
 */
#include "game/transport/agents/TransportAnimationComponent.h"

#include <glm/glm.hpp>

#include "core/extensions/AnimatorExtension.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/MovementComponent.h"
#include "game/transport/agents/ResourceCharacterSelector.h"

namespace game::transport {

namespace {
constexpr const char* SpeedParam = "Speed";
constexpr const char* LoadedParam = "Loaded";
}  // namespace

void TransportAnimationComponent::Describe(engine::Fields& f) {
    f("movementComponent", _movementComponent);
    f("animator", _animator);
}

void TransportAnimationComponent::Start() { FindSelector(); }

void TransportAnimationComponent::FindSelector() {
    if (_searched) {
        return;
    }
    // Set before the lookup, so that a miss is remembered too: a selector added to the vehicle
    // afterwards is not found. The cargo methods call this themselves and so do not depend on
    // `Start` having run.
    _searched = true;
    _resourceCharacterSelector = Object().GetComponentInChildren<ResourceCharacterSelector>();
}

void TransportAnimationComponent::Update() {
    engine::Animator* animator = _animator.Get();
    MovementComponent* mover = _movementComponent.Get();
    if (!animator || !mover || !animator->ActiveAndEnabled() ||
        !core::extensions::ContainsParam(*animator, SpeedParam)) {
        return;
    }
    // The length drops the direction: a velocity of (3, 0, 4) is written as 5.
    animator->SetFloat(SpeedParam, glm::length(mover->Velocity()));
}

void TransportAnimationComponent::PlayCard(bool loaded) {
    engine::Animator* animator = _animator.Get();
    if (animator && core::extensions::ContainsParam(*animator, LoadedParam)) {
        animator->SetBool(LoadedParam, loaded);
    }
}

void TransportAnimationComponent::SetResource(const core::resources::IResourceConfig* resource, int count) {
    FindSelector();
    if (ResourceCharacterSelector* selector = _resourceCharacterSelector.Get()) {
        selector->SetResource(resource, count);
    }
}

void TransportAnimationComponent::Loading(const core::resources::IResourceConfig* resource, int count,
                                          std::function<void()> onComplete) {
    FindSelector();
    ResourceCharacterSelector* selector = _resourceCharacterSelector.Get();
    if (!selector) {
        // With no selector the callback runs inside this call, before `Loading` returns, so
        // callers must be ready for that. It has to hold a function, since calling an empty
        // `std::function` throws.
        onComplete();
        PlayCard(true);
        return;
    }
    engine::Ref<TransportAnimationComponent> self(this);
    selector->AddResource(
        resource, count,
        [self, onComplete = std::move(onComplete)] {
            onComplete();
            // The callback runs first and may bring the vehicle down, so the component is checked
            // again before its animator is touched.
            if (self) {
                self->PlayCard(true);
            }
        },
        StepSeconds);
}

void TransportAnimationComponent::Unloading(const core::resources::IResourceConfig* resource, int count,
                                            std::function<void()> onComplete) {
    PlayCard(false);
    FindSelector();
    ResourceCharacterSelector* selector = _resourceCharacterSelector.Get();
    if (!selector) {
        onComplete();
        return;
    }
    selector->UnloadResource(resource, count, std::move(onComplete), StepSeconds);
}

void TransportAnimationComponent::UnloadResource() {
    FindSelector();
    if (ResourceCharacterSelector* selector = _resourceCharacterSelector.Get()) {
        // Stop the running steps before the cargo is cleared, so that the clearing has the last
        // word.
        selector->StopAnimation();
    }
    SetResource(nullptr, 0);
    PlayCard(false);
}

}  // namespace game::transport
