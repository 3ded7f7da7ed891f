#pragma once

#include <vector>

#include "engine/container/Inject.h"
#include "engine/runtime/Random.h"
#include "game/orders/OrderCustomers.h"
#include "game/orders/ResourcePricing.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/winery/WineryConfigs.h"
#include "game/winery/WineryPartyOrders.h"

namespace game::winery {

/// Makes one offer of a level: a message drawn from the level's texts, the level's needs, and a soft reward priced
/// from the present worth of an aged barrel with a random factor between 0.8 and 1.4.
class PartyDataGenerator {
public:
    static constexpr double OrderValue = 2.084786956;
    static constexpr const char* PriceResource = "resources/barrel_aged";

    PartyDataGenerator(const orders::CostResourceCalculator& price, wallet::ResourceConfigsContainer& resources,
                       engine::Random& random)
        : _price(price), _resources(resources), _random(random) {}

    WineryPartyData Generate(const WineryOrderConfig& config, int level);
    double CalculateSoftReward(int barrelsCount);

private:
    const orders::CostResourceCalculator& _price;
    wallet::ResourceConfigsContainer& _resources;
    engine::Random& _random;
};

/// Makes the three offers of a cycle around the player's party level (the whole "resources/party" in the wallet):
/// one at that level, one a level or two below it, one anywhere below it, in random order, each asked for by a
/// different customer with a different line.
class WineryPartyGenerator {
public:
    static constexpr int OfferCount = 3;
    static constexpr const char* PartyResource = "resources/party";

    ENGINE_INJECT(WineryPartyGenerator(const WineryOrdersConfig& ordersConfig, wallet::PlayerResourcesModel& wallet,
                                       wallet::ResourceConfigsContainer& resources,
                                       const orders::WineCharacterConfigSo& guests,
                                       const orders::CostResourceCalculator& price, engine::Random& random));

    std::vector<WineryPartyData> GeneratePartyData();
    int GetCurrentLevel() const;
    /// Puts a stored customer back inside the guest lists, so that a list that shrank still shows someone.
    CharacterIndexInfo ClampCharacter(const CharacterIndexInfo& info) const;

    const orders::CharacterConfigSO& Guests() const { return _guests; }

private:
    const WineryOrdersConfig& _ordersConfig;
    wallet::PlayerResourcesModel& _wallet;
    const orders::CharacterConfigSO& _guests;
    engine::Random& _random;
    PartyDataGenerator _partyDataGenerator;
};

}  // namespace game::winery
