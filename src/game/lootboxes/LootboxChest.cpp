/*
 * Creates a chest object from the template of its kind and wraps it so that the end of its opening
 * reaches the caller. The factory places the object under the parent, looks for an animator in it
 * and passes both to LootboxChest, which listens to the animator's state behaviours. HideChest
 * undoes this: it stops the listening first, then destroys the object.
 */
#include "game/lootboxes/LootboxChest.h"

#include <stdexcept>

namespace game::lootboxes {

LootboxChest::LootboxChest(engine::SceneObject& object, engine::Animator* animator, std::function<void()> callback)
    : _gameObject(&object), _animator(animator), _callback(std::move(callback)) {
    // A chest without an animator is accepted, but it has no states to listen to, so its callback
    // never runs and skipping does nothing.
    if (animator) {
        _baseAnimatorStates = animator->GetBehaviours<core::animation::BaseAnimatorStates>();
    }
    for (core::animation::BaseAnimatorStates* state : _baseAnimatorStates) {
        // Each behaviour gets its own listener and the callback is not cleared after use, so it
        // runs once for every exit: two such states left in turn call it twice.
        state->OnExit.Subscribe(*this, [this] {
            if (_callback) {
                _callback();
            }
        });
    }
}

void LootboxChest::SkipOpenChestAnimation() {
    if (engine::Animator* animator = _animator.Get()) {
        // The callback is not called from here; it still comes through OnExit.
        animator->Play(OpenChestAnimation, 1.0F);
    }
}

void LootboxChest::HideChest() {
    // Listeners go before the object does, so that tearing down the animator cannot call back into
    // an owner that has already let go of the chest.
    for (core::animation::BaseAnimatorStates* state : _baseAnimatorStates) {
        state->ClearListeners();
    }
    _baseAnimatorStates.clear();
    _callback = nullptr;
    if (engine::SceneObject* object = _gameObject.Get()) {
        object->Destroy();
    }
}

std::unique_ptr<LootboxChest> FactoryLootboxChest::CreateChest(
    const engine::AssetRef<const engine::SceneTemplate>& chestTemplate, engine::Transform& parent,
    std::function<void()> callback) {
    // Stops before anything is created, since the template is dereferenced below. The four public
    // methods differ only in the template they pass.
    if (!chestTemplate) {
        throw std::runtime_error("a chest kind has no template");
    }
    engine::SceneObject& object = _creator.InstantiatePrefab(*chestTemplate, &parent);
    auto* animator = object.GetComponentInChildren<engine::Animator>(true);
    return std::make_unique<LootboxChest>(object, animator, std::move(callback));
}

std::unique_ptr<LootboxChest> FactoryLootboxChest::CreateFreeLootboxChest(engine::Transform& parent,
                                                                          std::function<void()> callback) {
    return CreateChest(_lootboxTemplates.FreeChestTemplate, parent, std::move(callback));
}

std::unique_ptr<LootboxChest> FactoryLootboxChest::CreatePremiumLootboxChest(engine::Transform& parent,
                                                                             std::function<void()> callback) {
    return CreateChest(_lootboxTemplates.PremiumChestTemplate, parent, std::move(callback));
}

std::unique_ptr<LootboxChest> FactoryLootboxChest::CreateSalesLootboxChest(engine::Transform& parent,
                                                                           std::function<void()> callback) {
    return CreateChest(_lootboxTemplates.SalesChestTemplate, parent, std::move(callback));
}

std::unique_ptr<LootboxChest> FactoryLootboxChest::CreateVinotequeLootboxChest(engine::Transform& parent,
                                                                               std::function<void()> callback) {
    return CreateChest(_lootboxTemplates.VinotequeChestTemplate, parent, std::move(callback));
}

}  // namespace game::lootboxes
