#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/animation/BaseAnimatorStates.h"
#include "core/startup/ICreator.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRef.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"

namespace game::lootboxes {

/// One chest on show: its object and animator. Leaving a state that carries the state behaviour ends the opening
/// and calls back; skipping jumps the opening state to its end, which then leaves it.
class LootboxChest : public engine::Owner {
public:
    static constexpr const char* OpenChestAnimation = "OpenChestAnimation";

    LootboxChest(engine::SceneObject& object, engine::Animator* animator, std::function<void()> callback);

    void SkipOpenChestAnimation();
    /// Stops listening and destroys the chest's object.
    void HideChest();
    engine::SceneObject* Object() const { return _gameObject.Get(); }

private:
    std::vector<core::animation::BaseAnimatorStates*> _baseAnimatorStates;
    engine::Ref<engine::SceneObject> _gameObject;
    engine::Ref<engine::Animator> _animator;
    std::function<void()> _callback;
};

/// The four chest objects, by kind.
struct LootboxTemplates {
    engine::AssetRef<const engine::SceneTemplate> FreeChestTemplate;
    engine::AssetRef<const engine::SceneTemplate> PremiumChestTemplate;
    engine::AssetRef<const engine::SceneTemplate> SalesChestTemplate;
    engine::AssetRef<const engine::SceneTemplate> VinotequeChestTemplate;

    void Describe(engine::Fields& f) {
        f("FreeChestTemplate", FreeChestTemplate);
        f("PremiumChestTemplate", PremiumChestTemplate);
        f("SalesChestTemplate", SalesChestTemplate);
        f("VinotequeChestTemplate", VinotequeChestTemplate);
    }
};

/// Makes chest objects of a kind under a parent, their dependencies injected.
class FactoryLootboxChest {
public:
    ENGINE_INJECT(FactoryLootboxChest(core::startup::ICreator& creator, const LootboxTemplates& templates))
        : _creator(creator), _lootboxTemplates(templates) {}

    std::unique_ptr<LootboxChest> CreateFreeLootboxChest(engine::Transform& parent, std::function<void()> callback);
    std::unique_ptr<LootboxChest> CreatePremiumLootboxChest(engine::Transform& parent, std::function<void()> callback);
    std::unique_ptr<LootboxChest> CreateSalesLootboxChest(engine::Transform& parent, std::function<void()> callback);
    std::unique_ptr<LootboxChest> CreateVinotequeLootboxChest(engine::Transform& parent,
                                                              std::function<void()> callback);

private:
    std::unique_ptr<LootboxChest> CreateChest(const engine::AssetRef<const engine::SceneTemplate>& chestTemplate,
                                              engine::Transform& parent, std::function<void()> callback);

    core::startup::ICreator& _creator;
    const LootboxTemplates& _lootboxTemplates;
};

}  // namespace game::lootboxes
