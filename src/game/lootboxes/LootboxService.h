#pragma once

#include <string>

#include "engine/container/Inject.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Random.h"
#include "game/analytics/IEventsService.h"
#include "game/lootboxes/LootboxConfig.h"
#include "game/lootboxes/LootboxRewards.h"
#include "game/lootboxes/LootboxTypes.h"
#include "game/managers/ManagersContainer.h"
#include "game/prestige/PrestigeModel.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace game::lootboxes {

/// The one door to chests: whatever grants a chest calls `ShowChestOfType`, which asks the interface for the chest
/// window and then announces the chest. The window answers with `GetLootboxRewards`, which rolls the three rounds
/// and pays them at once, so a chest left early loses only its show. Nothing of a chest is saved here.
class LootboxService {
public:
    static constexpr const char* FreeCounterKey = "opened_free_lootboxes";
    static constexpr const char* ItemType = "lootbox";
    static constexpr const char* PlaceId = "lootbox-reward";
    static constexpr double NormalMean = 35;
    static constexpr double NormalDeviation = 5;

    ENGINE_INJECT(LootboxService(
        const LootboxContainerConfig& config, production::ProductionModelsContainer& productionModelsContainer,
        wallet::PlayerResourcesModel& playerResourcesModel, quests::IAchievementsChannel& achievementsChannel,
        analytics::IEventsService& eventsService, managers::ManagersContainer& managersContainer,
        prestige::PrestigeModel& prestigeModel, engine::Random& random));

    /// Counts a free chest, asks for the window, then announces the chest.
    void ShowChestOfType(TypeLootbox type);
    void ShowFreeChest() { ShowChestOfType(TypeLootbox::Free); }
    void ShowChest(TypeLootbox type) { OnShowChest.Raise(type); }
    void HideChest() { OnHideChest.Raise(); }
    void SkipOpenAnimation() { OnSkipOpenAnimation.Raise(); }
    void CompleteOpenChest() { OnCompleteOpentChest.Raise(); }

    /// The kind's icon; throws `std::invalid_argument` for a value outside the four kinds.
    const std::string& GetLootboxIcon(TypeLootbox type) const;
    /// Rolls, pays and reports one chest; empty, paying nothing, for a kind without configuration.
    LootboxRewards GetLootboxRewards(TypeLootbox type);

    /// The window is wanted now; the interface opens it before the chest is announced.
    engine::Event<> OnOpenWindow;
    engine::Event<TypeLootbox> OnShowChest;
    engine::Event<> OnHideChest;
    engine::Event<> OnSkipOpenAnimation;
    engine::Event<> OnCompleteOpentChest;

    // The roll's steps.
    LootboxManagerRound GetLootboxManagerRound(TypeLootbox type, int min, int max);
    double GetSoftCoinRewards();
    double GetRevenueProductions() const;

private:
    const LootboxConfig* ConfigOf(TypeLootbox type) const;
    LootboxManagerRound CreateLootboxManagerRound(const managers::ManagerConfig* config, managers::IManagerModel* model,
                                                  int min, int max);
    managers::ManagersContainerData ManagerOfProduction(const production::ProductionModel& production) const;
    void SaveRewards(const core::resources::IResourceConfig& resource, double amount);

    const LootboxContainerConfig& _config;
    production::ProductionModelsContainer& _productionModelsContainer;
    wallet::PlayerResourcesModel& _playerResourcesModel;
    quests::IAchievementsChannel& _achievementsChannel;
    analytics::IEventsService& _eventsService;
    managers::ManagersContainer& _managersContainer;
    prestige::PrestigeModel& _prestigeModel;
    engine::Random& _random;
};

}  // namespace game::lootboxes
