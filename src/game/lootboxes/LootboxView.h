#pragma once

#include <memory>

#include "engine/container/Container.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/lootboxes/LootboxChest.h"
#include "game/lootboxes/LootboxService.h"

namespace game::lootboxes {

class LootboxViewService;

/// Where chests stand while they open: keeps at most one chest, made under its own object, and knows whether its
/// opening has ended.
class LootboxView : public engine::Component {
public:
    void Construct(LootboxViewService& viewService, FactoryLootboxChest& factory) {
        _lootboxViewService = &viewService;
        _factoryLootboxChest = &factory;
    }

    void ShowFreeChest();
    void ShowPremiumChest();
    void ShowSalesChest();
    void ShowVinotequeChest();
    /// Jumps the opening to its end, while it runs.
    void SkipOpenAnimation();
    void CompleteOpenChest();
    void HideChest();

    bool IsOpenChest() const { return _isOpenChest; }
    LootboxChest* CurrentChest() const { return _currentChest.get(); }

    void OnDestroy() override;

    engine::Event<> Destroyed;

private:
    void Show(std::unique_ptr<LootboxChest> (FactoryLootboxChest::*create)(engine::Transform&, std::function<void()>));

    LootboxViewService* _lootboxViewService = nullptr;
    FactoryLootboxChest* _factoryLootboxChest = nullptr;
    bool _isOpenChest = false;
    std::unique_ptr<LootboxChest> _currentChest;
};

/// Keeps the chest stage in front of the main camera, so that the opening chest is seen over the estate; switched
/// on only while a chest is shown.
class LootboxCamera : public engine::Component {
public:
    LootboxCamera() : engine::Component(engine::Frames::LateUpdate) {}

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override { _container = &container; }
    void LateUpdate() override;

private:
    engine::Container* _container = nullptr;
    float _distance = 60;
    glm::vec3 _offset{0, 3, 0};
};

/// Makes the chest view follow the chest service: a chest shown switches the stage on, hidden switches it off.
class LootboxViewService : public engine::Owner {
public:
    struct Stage {
        engine::SceneObject& camera;
    };

    ENGINE_INJECT(LootboxViewService(LootboxService& lootboxService, const Stage& stage, LootboxView& lootboxView,
                                     FactoryLootboxChest& factory));

    void CompleteOpenChest() { _lootboxService.CompleteOpenChest(); }

private:
    void OnShowChest(TypeLootbox type);
    void OnHideChest();

    LootboxService& _lootboxService;
    engine::Ref<engine::SceneObject> _lootBoxSceneCamera;
    LootboxView& _lootboxView;
};

/// Binds the chest stage: its camera object, the chest templates, the view, its factory and its service.
class LootboxSceneInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::SceneObject> _camera;
    engine::Ref<LootboxView> _lootboxView;
    LootboxTemplates _lootboxTemplates;
};

}  // namespace game::lootboxes
