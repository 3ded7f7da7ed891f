/*
 * Deals a chest's contents, pays them and reports them in one call, and separately announces that
 * a chest should be shown. GetLootboxRewards finds the configuration by kind, draws two manager
 * rounds and a resource round, adds the results to the wallet through SaveRewards and sends one
 * event. What it returns is therefore for display and must not be paid again, and each further
 * call deals and pays anew. The random draws share _random, so adding or reordering one changes
 * those that follow.
 */
#include "game/lootboxes/LootboxService.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/collections/ListExtension.h"
#include "game/analytics/EventRecords.h"
#include "game/lootboxes/NormsInv.h"
#include "game/managers/ManagerModel.h"

namespace game::lootboxes {

LootboxService::LootboxService(const LootboxContainerConfig& config,
                               production::ProductionModelsContainer& productionModelsContainer,
                               wallet::PlayerResourcesModel& playerResourcesModel,
                               quests::IAchievementsChannel& achievementsChannel,
                               analytics::IEventsService& eventsService, managers::ManagersContainer& managersContainer,
                               prestige::PrestigeModel& prestigeModel, engine::Random& random)
    : _config(config),
      _productionModelsContainer(productionModelsContainer),
      _playerResourcesModel(playerResourcesModel),
      _achievementsChannel(achievementsChannel),
      _eventsService(eventsService),
      _managersContainer(managersContainer),
      _prestigeModel(prestigeModel),
      _random(random) {}

void LootboxService::ShowChestOfType(TypeLootbox type) {
    if (type == TypeLootbox::Free) {
        _achievementsChannel.AddOne(FreeCounterKey);
    }
    // OnOpenWindow goes first, so whatever its listeners set up is in place when OnShowChest
    // passes the kind. No rewards are dealt here.
    OnOpenWindow.Raise();
    OnShowChest.Raise(type);
}

const LootboxConfig* LootboxService::ConfigOf(TypeLootbox type) const {
    switch (type) {
        case TypeLootbox::Free:
            return _config.GetFreeLootbox();
        case TypeLootbox::Premium:
            return _config.GetPremiumLootbox();
        case TypeLootbox::Sales:
            return _config.GetSaleLootbox();
        case TypeLootbox::Vinotheque:
            return _config.GetVinothequeLootbox();
        default:
            // Callers treat null differently: GetLootboxIcon throws, as it has to return a
            // reference, while GetLootboxRewards returns an empty deal and neither pays nor
            // reports.
            return nullptr;
    }
}

const std::string& LootboxService::GetLootboxIcon(TypeLootbox type) const {
    const LootboxConfig* config = ConfigOf(type);
    if (!config) {
        throw std::invalid_argument("EXEPTION!!!!");
    }
    return config->Icon();
}

LootboxRewards LootboxService::GetLootboxRewards(TypeLootbox type) {
    const LootboxConfig* config = ConfigOf(type);
    if (!config) {
        return {};
    }
    LootboxRewards rewards;
    rewards.Round1 = GetLootboxManagerRound(type, config->MinMaxCardRound1().Min, config->MinMaxCardRound1().Max);
    rewards.Round2 = GetLootboxManagerRound(type, config->MinMaxCardRound2().Min, config->MinMaxCardRound2().Max);

    const std::vector<const core::resources::ResourceConfig*> resources = config->ResourcesRound3();
    // An empty list would leave no index to draw. Payment starts further down, so a throw here
    // leaves the wallet unchanged.
    if (resources.empty()) {
        throw std::runtime_error("the chest " + config->Path() + " lists no resource for its third round");
    }
    // The upper end is left out: three resources give index 0, 1 or 2.
    const int index = _random.Range(0, static_cast<int>(resources.size()));
    double amount = 0;
    if (index == 0) {
        amount = GetSoftCoinRewards();
    } else {
        // The inverse of the normal curve runs to infinity at 0 and 1, so p stays clear of both
        // ends. This keeps the roll within about 2.33 deviations of the mean.
        const float p = _random.Range(0.01F, 0.99F);
        // In the default rounding mode nearbyint takes halves to the even number: 12.5 becomes 12
        // and 13.5 becomes 14.
        amount =
            static_cast<double>(static_cast<std::int32_t>(std::nearbyint(NormsInv(p, NormalMean, NormalDeviation))));
    }
    rewards.Round3 = LootboxResourceRound(resources[static_cast<std::size_t>(index)], amount);

    std::string names;
    for (const LootboxManagerRound* round : {&rewards.Round1, &rewards.Round2}) {
        if (!round->Empty()) {
            // A manager without a card resource is paid nothing but still appears in the event.
            // Each name brings its own leading comma, so managers A and B give ",A,B".
            if (const core::resources::IResourceConfig* cards = round->ManagerConfig()->CardResourceConfig()) {
                SaveRewards(*cards, round->CountGenerate());
            }
            names += "," + round->ManagerConfig()->Metadata().Name;
        }
    }
    if (rewards.Round3.ResourceConfig()) {
        SaveRewards(*rewards.Round3.ResourceConfig(), amount);
    }

    const double cards = rewards.Round1.CountGenerate() + rewards.Round2.CountGenerate();
    // Only one of the two amounts can be non-zero: 500 drawn at index 0 is sent as soft 500 and
    // wine-cash 0, and at a later index the other way round.
    _eventsService.DesignEventWithParams(
        analytics::DataEventDesignWithParams(
            "chest_open",
            {analytics::EventParameter("cards", cards), analytics::EventParameter("soft", index == 0 ? amount : 0.0),
             analytics::EventParameter("wine-cash", index == 0 ? 0.0 : amount),
             analytics::EventParameter("chest-type", std::string(ToString(type))),
             analytics::EventParameter("managers", names)}),
        analytics::EventsServiceType::Everything);
    return rewards;
}

managers::ManagersContainerData LootboxService::ManagerOfProduction(
    const production::ProductionModel& production) const {
    // Needed for the search below: an entry whose cast gives null would otherwise match a
    // production that has no manager.
    if (production.ManagerModel() == nullptr) {
        return {};
    }
    for (const managers::ManagersContainerData& data : _managersContainer.ManagersData()) {
        // The two sides are different interfaces of what may be one object, and their addresses
        // can differ, so the model is cast to the production's interface before comparing.
        if (dynamic_cast<const production::IIncomeManager*>(data.Model) == production.ManagerModel()) {
            return data;
        }
    }
    return {};
}

LootboxManagerRound LootboxService::GetLootboxManagerRound(TypeLootbox type, int min, int max) {
    std::vector<managers::ManagersContainerData> candidates;
    if (type == TypeLootbox::Free || type == TypeLootbox::Premium) {
        // Free and premium chests deal only common managers whose production is already unlocked.
        for (const auto& [key, production] : _productionModelsContainer.Items()) {
            if (!production || !production->IsUnlocked()) {
                continue;
            }
            const managers::ManagersContainerData manager = ManagerOfProduction(*production);
            if (manager.Config && manager.Config->Metadata().Rarity == managers::Rarity::Common) {
                candidates.push_back(manager);
            }
        }
    } else if (type == TypeLootbox::Sales || type == TypeLootbox::Vinotheque) {
        // These kinds ignore productions and go by rarity and prestige: at level 2, managers
        // asking for 0 to 2 qualify and one asking for 3 does not.
        const managers::Rarity rarity = type == TypeLootbox::Sales ? managers::Rarity::Epic : managers::Rarity::Rare;
        const int level = _prestigeModel.GetLevel();
        for (const managers::ManagersContainerData& data : _managersContainer.ManagersData()) {
            if (data.Config && data.Config->Metadata().Rarity == rarity &&
                data.Config->Metadata().LevelPrestige <= level) {
                candidates.push_back(data);
            }
        }
    }
    // An unknown kind or no fitting manager gives an empty round; front() below must not be called
    // on an empty list.
    if (candidates.empty()) {
        return {};
    }
    const managers::ManagersContainerData picked =
        core::collections::ListExtension::Shuffle(candidates, _random).front();
    return CreateLootboxManagerRound(picked.Config, picked.Model, min, max);
}

LootboxManagerRound LootboxService::CreateLootboxManagerRound(const managers::ManagerConfig* config,
                                                              managers::IManagerModel* model, int min, int max) {
    if (!config || !model) {
        return {};
    }
    // One is added because Range leaves out its upper end: a configured 1 to 2 becomes Range(1,
    // 3), which gives 1 or 2 cards.
    return {config, model, _random.Range(min, max + 1)};
}

double LootboxService::GetRevenueProductions() const {
    double revenue = 0;
    for (const auto& [key, production] : _productionModelsContainer.Items()) {
        // Productions still at level 0 add nothing to the income.
        if (production && production->GetLevel() > 0) {
            revenue += production->Upgrades.ProductionAttributes.GetRevenueWithMultiplier();
        }
    }
    return revenue;
}

double LootboxService::GetSoftCoinRewards() {
    const double revenue = GetRevenueProductions();
    const float factor = _config.GetFloatValue(_random);
    // With the default base of 100 and progress of 360, an income of 50 and a draw of 120 percent
    // give about 150 x 1.2 x 360 = 64800.
    return (_config.BaseValue() + revenue) * static_cast<double>(factor) * _config.ProgressValue();
}

void LootboxService::SaveRewards(const core::resources::IResourceConfig& resource, double amount) {
    // Cards and resources alike are booked under the same item type and place.
    _playerResourcesModel.Add(resource, amount, ItemType, PlaceId);
}

}  // namespace game::lootboxes
