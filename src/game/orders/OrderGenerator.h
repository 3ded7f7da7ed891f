#pragma once

#include <memory>
#include <vector>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Random.h"
#include "game/orders/DeliveredResources.h"
#include "game/orders/OrderCustomers.h"
#include "game/orders/OrderRecords.h"
#include "game/orders/OrderSeams.h"
#include "game/orders/ResourcePricing.h"
#include "game/parameters/GlobalParameters.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace engine {
class Random;
}
namespace game::parameters {
class GlobalParameters;
class IncreaseSoftRewardsForOrders;
class OrderIncomeMultiplierSoft;
class IncomeMultiplierWineCoins;
}  // namespace game::parameters
namespace game::production {
class ProductionModelsContainer;
}
namespace game::quests {
class IAchievementsChannel;
}
namespace game::wallet {
class ResourceConfigsContainer;
}

namespace game::orders {

class CharacterConfigSO;
class CostResourceCalculator;
class WarehouseParamsCalculator;

/// The final warehouse's goods that a built production makes.
class UnlockedResources {
public:
    ENGINE_INJECT(UnlockedResources(WarehouseParamsCalculator& warehouse,
                                    production::ProductionModelsContainer& models))
        : _warehouseParamsCalculator(warehouse), _productionModelsContainer(models) {}

    std::vector<const core::resources::IResourceConfig*> Items() const;
    bool IsResourceUnlocked(const core::resources::IResourceConfig& resource) const;

private:
    WarehouseParamsCalculator& _warehouseParamsCalculator;
    production::ProductionModelsContainer& _productionModelsContainer;
};

/// What an order asks for: a good in stock (2 units or more) when there is one, else one a built production makes,
/// in an amount scaled by the stock and the order-size multiplier. A good that the lines no longer send the final
/// warehouse is asked for only out of its stock, and never more than the stock holds: an order beyond it would wait
/// for good, and hold every order behind it.
class TransportationDataFactory {
public:
    ENGINE_INJECT(TransportationDataFactory(WarehouseParamsCalculator& warehouse,
                                            parameters::GlobalParameters& parameters,
                                            wallet::ResourceConfigsContainer& resources, UnlockedResources& unlocked,
                                            IDeliveredResources& delivered, engine::Random& random))
        : _warehouseParamsCalculator(warehouse),
          _globalParameters(parameters),
          _resourceConfigsContainer(resources),
          _unlockedResources(unlocked),
          _deliveredResources(delivered),
          _random(random) {}

    /// Null when nothing can be ordered: no good in stock and none that a built production makes and the lines send.
    std::shared_ptr<TransportationData> Create();
    /// The good to ask for; null when there is none.
    const core::resources::IResourceConfig* GenerateResourceConfig();
    int GenerateNumResourceInOrder(const core::resources::IResourceConfig& resource);
    float GetSizeMultiplier() const;

private:
    WarehouseParamsCalculator& _warehouseParamsCalculator;
    parameters::GlobalParameters& _globalParameters;
    wallet::ResourceConfigsContainer& _resourceConfigsContainer;
    UnlockedResources& _unlockedResources;
    IDeliveredResources& _deliveredResources;
    engine::Random& _random;
};

/// What an order pays: soft currency and manager coins, or (while the wine bar is open) now and then a free chest
/// or cheese or glasses, at most one of each per manual order.
class RewardDataFactory {
public:
    static constexpr float CoinExponent = -0.712F;

    ENGINE_INJECT(RewardDataFactory(CostResourceCalculator& cost, wallet::ResourceConfigsContainer& resources,
                                    WineryAvailabilitySlot& winery, quests::IAchievementsChannel& channel,
                                    parameters::GlobalParameters& parameters, engine::Random& random));

    std::shared_ptr<RewardData> CreateManualOrderReward(const TransportationData& transportation,
                                                        const std::vector<std::shared_ptr<OrderData>>& earlier);
    std::shared_ptr<RewardData> CreateAutoOrderReward(const TransportationData& transportation);
    double GetIncomeSoft(const TransportationData& transportation);
    static double GetManagerCoins(const TransportationData& transportation);
    static double GetChessOrWinegrassResource(const TransportationData& transportation);

private:
    CostResourceCalculator& _resourceCalculator;
    wallet::ResourceConfigsContainer& _resourceConfigsContainer;
    WineryAvailabilitySlot& _wineryAvailableService;
    quests::IAchievementsChannel& _achievementsChannel;
    engine::Random& _random;
    parameters::IncreaseSoftRewardsForOrders& _increaseRewards;
    parameters::OrderIncomeMultiplierSoft& _orderIncomeMultiplierSoft;
    parameters::IncomeMultiplierWineCoins& _incomeMultiplierWineCoins;
};

/// Builds the records of new orders; it keeps nothing between calls.
class OrderGenerator {
public:
    /// A manual order offers this many customers' deals to choose from.
    static constexpr int ManualOffers = 3;

    ENGINE_INJECT(OrderGenerator(core::startup::ICreator& creator, const CharacterConfigSO& characters,
                                 engine::Random& random));

    /// Null when nothing can be ordered now.
    std::shared_ptr<ManualOrderData> GenerateManualOrder();
    /// Null when nothing can be ordered now.
    std::shared_ptr<AutoOrderData> GenerateAutoOrder();
    std::shared_ptr<WineryOrderData> GenerateWineryOrder(std::shared_ptr<TransportationData> data);

private:
    const CharacterConfigSO& _characterConfigSo;
    engine::Random& _random;
    std::unique_ptr<TransportationDataFactory> _transportationDataFactory;
    std::unique_ptr<RewardDataFactory> _rewardDataFactory;
};

}  // namespace game::orders
