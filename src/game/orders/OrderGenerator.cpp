/*
 * Builds new order records in two steps: first what the order asks for, then what it pays, since
 * the reward is computed from the amount asked. OrderGenerator drives both factories; a manual
 * order repeats the steps for each customer and hands the offers made so far to the reward
 * factory, while an automatic order runs them once. The choice of good and amount reads the
 * warehouse summary, falling back on built productions when stock is short. When no good can be
 * found, the null result travels up to the caller of the generator.
 */
#include "game/orders/OrderGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Cast.h"
#include "engine/runtime/Random.h"
#include "game/orders/OrderCustomers.h"
#include "game/orders/ResourcePricing.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/wallet/ResourceConfigsContainer.h"

namespace game::orders {

namespace {

/// An order's amount: whole units of at least 1. A product that no integer holds (infinite, NaN, beyond range)
/// counts as the smallest, so it also becomes 1.
int WholeAmount(double product) {
    // The range is checked before the cast because converting a double that int cannot hold is
    // undefined behaviour. The cast drops the fraction: 3.9 becomes 3, while 0.7 becomes 0 and is
    // then raised to 1.
    constexpr double limit = 2147483648.0;
    if (!std::isfinite(product) || product >= limit || product < -limit) {
        return 1;
    }
    const int amount = static_cast<int>(product);
    return amount <= 1 ? 1 : amount;
}

// The exponent is negative, so the value per unit falls as the amount grows. Callers multiply by
// the amount again, which makes the total grow as amount^0.288: with the factor 5, 10 units give
// about 9.7 and 100 units only about 18.8.
double CoinCurve(double amount) { return std::pow(amount, static_cast<double>(RewardDataFactory::CoinExponent)); }

}  // namespace

std::vector<const core::resources::IResourceConfig*> UnlockedResources::Items() const {
    std::vector<const core::resources::IResourceConfig*> items;
    for (const auto* resource : _warehouseParamsCalculator.ListSlotResources()) {
        if (IsResourceUnlocked(*resource)) {
            items.push_back(resource);
        }
    }
    return items;
}

// One producing model above level 0 is enough; a good that no model produces counts as locked.
bool UnlockedResources::IsResourceUnlocked(const core::resources::IResourceConfig& resource) const {
    for (const auto& model : _productionModelsContainer.GetModelsProduceResource(&resource)) {
        if (model->GetLevel() > 0) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<TransportationData> TransportationDataFactory::Create() {
    const core::resources::IResourceConfig* resource = GenerateResourceConfig();
    if (!resource) {
        return nullptr;
    }
    const int amount = GenerateNumResourceInOrder(*resource);
    return std::make_shared<TransportationData>(resource->GetKey(), amount);
}

const core::resources::IResourceConfig* TransportationDataFactory::GenerateResourceConfig() {
    std::vector<std::string> stocked;
    for (const auto& entry : _warehouseParamsCalculator.AllResourcesInWarehouse().Value()) {
        if (entry.Value >= 2) {
            stocked.push_back(entry.Id);
        }
    }
    // A stocked good is picked whether or not it is unlocked or still delivered; those tests
    // matter only when no good reaches 2 units. Each stocked good is one entry in the draw, so a
    // large stock does not make it likelier.
    if (!stocked.empty()) {
        const int pick = _random.Range(0, static_cast<int>(stocked.size()));
        return &_resourceConfigsContainer.Resource(stocked[static_cast<std::size_t>(pick)]);
    }
    // With nothing in stock, a good that no line sends any more could never fill an order.
    auto unlocked = _unlockedResources.Items();
    std::erase_if(unlocked, [this](const core::resources::IResourceConfig* resource) {
        return !_deliveredResources.IsDelivered(*resource);
    });
    if (!unlocked.empty()) {
        return unlocked[static_cast<std::size_t>(_random.Range(0, static_cast<int>(unlocked.size())))];
    }
    return nullptr;
}

int TransportationDataFactory::GenerateNumResourceInOrder(const core::resources::IResourceConfig& resource) {
    const float multiplier = GetSizeMultiplier();
    // The threshold of 2 matches the one in GenerateResourceConfig, so a good picked from stock
    // takes this branch and an unstocked one falls through to the small draw below. With 10 in
    // stock, r at 0.5 and a multiplier of 3 the amount is 15; a good no longer delivered is cut to
    // 10.
    for (const auto& entry : _warehouseParamsCalculator.AllResourcesInWarehouse().Value()) {
        if (entry.Id == resource.GetKey() && entry.Value >= 2) {
            const float r = _random.Range(0.4F, 1.0F);
            const int amount = WholeAmount(entry.Value * static_cast<double>(r) * static_cast<double>(multiplier));
            // What is left of a good that no line sends any more still sells, in orders that the stock can fill.
            return _deliveredResources.IsDelivered(resource) ? amount : std::min(amount, WholeAmount(entry.Value));
        }
    }
    // The integer Range leaves out its upper bound, as the index picks above rely on, so k is 1 or
    // 2. A multiplier of 2.5 then gives 2 or 5.
    const int k = _random.Range(1, 3);
    return WholeAmount(static_cast<double>(static_cast<float>(k) * multiplier));
}

float TransportationDataFactory::GetSizeMultiplier() const {
    return static_cast<float>(_globalParameters.GetParameter<parameters::OrderCapacityMultiplier>().GetValue());
}

// The parameters are looked up once, but their values are read for each reward, so a later change
// affects the next order without rebuilding the factory.
RewardDataFactory::RewardDataFactory(CostResourceCalculator& cost, wallet::ResourceConfigsContainer& resources,
                                     WineryAvailabilitySlot& winery, quests::IAchievementsChannel& channel,
                                     parameters::GlobalParameters& parameters, engine::Random& random)
    : _resourceCalculator(cost),
      _resourceConfigsContainer(resources),
      _wineryAvailableService(winery),
      _achievementsChannel(channel),
      _random(random),
      _increaseRewards(parameters.GetParameter<parameters::IncreaseSoftRewardsForOrders>()),
      _orderIncomeMultiplierSoft(parameters.GetParameter<parameters::OrderIncomeMultiplierSoft>()),
      _incomeMultiplierWineCoins(parameters.GetParameter<parameters::IncomeMultiplierWineCoins>()) {}

std::shared_ptr<RewardData> RewardDataFactory::CreateManualOrderReward(
    const TransportationData& transportation, const std::vector<std::shared_ptr<OrderData>>& earlier) {
    bool lootboxOffered = false;
    bool barGoodsOffered = false;
    for (const auto& offer : earlier) {
        lootboxOffered = lootboxOffered || offer->RewardData().IsLootbox();
        barGoodsOffered = barGoodsOffered || offer->RewardData().IsChess() || offer->RewardData().IsWineglass();
    }
    // The chest is tried first. With the bar open and neither kind offered yet, it comes up in 20
    // of 100 draws, and cheese or glasses in 20 of 100 of the remaining 80, which is 16 overall.
    // Everything else falls through to the currencies.
    const int r1 = _random.Range(0, 100);
    if (!lootboxOffered && r1 < 20 && IsWineryAvailable(_wineryAvailableService)) {
        return std::make_shared<RewardData>(TypeLootbox::Free);
    }
    const int r2 = _random.Range(0, 100);
    if (r2 < 20 && !barGoodsOffered && IsWineryAvailable(_wineryAvailableService)) {
        // Ten units give 10^0.288 * 4, about 7.76, which rounds to 8; a single unit gives 4.
        const double amount =
            engine::SaturatingCast<int>(engine::RoundHalfEven(GetChessOrWinegrassResource(transportation)));
        const int r3 = _random.Range(0, 100);
        const char* key = r3 < 50 ? "resources/cheese" : "resources/wineglass";
        // Counted when the offer is generated, not when its reward is taken.
        _achievementsChannel.AddOne("ftue_generated_wineglass_or_cheese");
        return std::make_shared<RewardData>(std::vector<ResourceData>{{key, amount}});
    }
    // The conversion to int happens before the coin multiplier is applied, so the final product is
    // not rounded again. The soft amount is not rounded at all here.
    const double soft = _orderIncomeMultiplierSoft.GetValue() * GetIncomeSoft(transportation);
    const double coins =
        _incomeMultiplierWineCoins.GetValue() * engine::SaturatingCast<int>(GetManagerCoins(transportation));
    return std::make_shared<RewardData>(
        std::vector<ResourceData>{{"resources/soft", soft}, {"resources/manager_coin", coins}});
}

// Unlike a manual order, this leaves out OrderIncomeMultiplierSoft; the 1.5 boost inside
// GetIncomeSoft still applies.
std::shared_ptr<RewardData> RewardDataFactory::CreateAutoOrderReward(const TransportationData& transportation) {
    return std::make_shared<RewardData>(std::vector<ResourceData>{{"resources/soft", GetIncomeSoft(transportation)}});
}

// Draws a new random factor on every call, so two calls for the same goods differ. Ten units
// costing 3 each pay between 24 and 42, or between 36 and 63 with the boost on.
double RewardDataFactory::GetIncomeSoft(const TransportationData& transportation) {
    const double cost = _resourceCalculator.GetCost(_resourceConfigsContainer.Resource(transportation.Key));
    const double k = _random.Range(0.8F, 1.4F);
    const double s = _increaseRewards.GetValue() ? 1.5 : 1.0;
    return s * (transportation.TargetValue * (cost * k));
}

double RewardDataFactory::GetManagerCoins(const TransportationData& transportation) {
    const double a = transportation.TargetValue;
    return a * (CoinCurve(a) * 5);
}

double RewardDataFactory::GetChessOrWinegrassResource(const TransportationData& transportation) {
    const double a = transportation.TargetValue;
    return a * (CoinCurve(a) * 4);
}

OrderGenerator::OrderGenerator(core::startup::ICreator& creator, const CharacterConfigSO& characters,
                               engine::Random& random)
    : _characterConfigSo(characters),
      _random(random),
      _transportationDataFactory(creator.Instantiate<TransportationDataFactory>()),
      _rewardDataFactory(creator.Instantiate<RewardDataFactory>()) {}

std::shared_ptr<ManualOrderData> OrderGenerator::GenerateManualOrder() {
    // Needs at least ManualOffers characters and as many phrases in the asset; with fewer, the
    // draw throws before any offer is made.
    const auto customers = _characterConfigSo.GetRandomCharacterConfigs(ManualOffers, _random);
    std::vector<std::shared_ptr<OrderData>> offers;
    for (const CharacterConfig& customer : customers) {
        // Each offer draws its good independently, so several offers of one order may ask for the
        // same good.
        auto transportation = _transportationDataFactory->Create();
        if (!transportation) {
            return nullptr;  // nor would the other offers find anything
        }
        // `offers` holds only the deals finished in earlier passes, which is how the reward
        // factory knows what has already been offered. The reward must also be made before the
        // next line moves `transportation` away.
        auto reward = _rewardDataFactory->CreateManualOrderReward(*transportation, offers);
        auto offer = std::make_shared<OrderData>(std::move(reward), std::move(transportation));
        // The record receives list positions rather than pointers, so reordering the asset's lists
        // changes which customer an index means.
        offer->SetCharacter(_characterConfigSo.IndexOf(customer.Character()),
                            _characterConfigSo.IndexOf(customer.Phrase()));
        offers.push_back(std::move(offer));
    }
    return std::make_shared<ManualOrderData>(std::move(offers));
}

std::shared_ptr<AutoOrderData> OrderGenerator::GenerateAutoOrder() {
    auto transportation = _transportationDataFactory->Create();
    if (!transportation) {
        return nullptr;
    }
    auto reward = _rewardDataFactory->CreateAutoOrderReward(*transportation);
    return std::make_shared<AutoOrderData>(std::move(reward), std::move(transportation));
}

// The caller supplies the goods, so neither factory takes part, and the reward carries an empty
// resource list.
std::shared_ptr<WineryOrderData> OrderGenerator::GenerateWineryOrder(std::shared_ptr<TransportationData> data) {
    return std::make_shared<WineryOrderData>(std::make_shared<RewardData>(std::vector<ResourceData>{}),
                                             std::move(data));
}

}  // namespace game::orders
