/*
 * Turns the player's party level into a cycle of offers. Three levels are chosen around it and
 * shuffled, each level's configuration is turned into an offer with a soft reward priced at that
 * moment, and each offer gets a customer and a phrase stored as list positions. Because positions
 * are stored, they have to be clamped again when a saved offer is loaded.
 */
#include "game/winery/WineryPartyGenerator.h"

#include <algorithm>

#include "core/collections/ListExtension.h"
#include "engine/runtime/Cast.h"

namespace game::winery {

WineryPartyData PartyDataGenerator::Generate(const WineryOrderConfig& config, int level) {
    WineryPartyData offer;
    offer.Level = level;
    // A level without texts gives an offer with an empty message; drawing from an empty list would
    // index out of bounds.
    if (!config.OrderTexts.empty()) {
        offer.Message =
            config.OrderTexts[static_cast<std::size_t>(_random.Range(0, static_cast<int>(config.OrderTexts.size())))];
    }
    // The number shown is one above the level asked for, even when the configuration is a
    // fallback: with 5 parties configured, level 7 uses the last one but is shown as 8.
    offer.Name = config.Name + " " + std::to_string(level + 1);
    offer.LengthInMins = config.LengthInMins;
    offer.Barrels = config.Barrels;
    offer.Cheese = config.Cheese;
    offer.Glasses = config.Glasses;
    offer.RewardSoft = CalculateSoftReward(offer.Barrels);
    offer.RewardHard = config.RewardHard;
    return offer;
}

// With a unit worth of 10 and 3 barrels, the base is about 62.54, so the reward falls between
// about 50 and 87.6. The aged barrel sets the price whichever kind the bar stocks now; cheese and
// glasses add nothing.
double PartyDataGenerator::CalculateSoftReward(int barrelsCount) {
    const double unit = _price.GetCost(_resources.Resource(PriceResource));
    const double factor = _random.Range(0.8f, 1.4f);
    return unit * barrelsCount * OrderValue * factor;
}

WineryPartyGenerator::WineryPartyGenerator(const WineryOrdersConfig& ordersConfig, wallet::PlayerResourcesModel& wallet,
                                           wallet::ResourceConfigsContainer& resources,
                                           const orders::WineCharacterConfigSo& guests,
                                           const orders::CostResourceCalculator& price, engine::Random& random)
    : _ordersConfig(ordersConfig),
      _wallet(wallet),
      _guests(guests),
      _random(random),
      _partyDataGenerator(price, resources, random) {}

int WineryPartyGenerator::GetCurrentLevel() const {
    // The floor of 0 keeps a negative wallet value from becoming a level.
    return std::max(0, engine::SaturatingCast<int>(_wallet.GetSlotData(PartyResource).Value()));
}

std::vector<WineryPartyData> WineryPartyGenerator::GeneratePartyData() {
    const int level = GetCurrentLevel();
    // The upper bound is exclusive. At level 5 this gives 3 or 4 and the next draw gives 0 to 4;
    // at level 1 a draw of -1 is raised to 0.
    const int a = std::max(_random.Range(level - 2, level), 0);
    const int b = std::max(_random.Range(0, level), 0);
    const std::vector<int> levels = core::collections::ListExtension::Shuffle(std::vector<int>{level, a, b}, _random);

    // Customers are paired with levels by position below, so OfferCount must match the number of
    // levels listed above.
    const std::vector<orders::CharacterConfig> customers = _guests.GetRandomCharacterConfigs(OfferCount, _random);

    std::vector<WineryPartyData> offers;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        WineryPartyData offer = _partyDataGenerator.Generate(_ordersConfig.ForLevel(levels[i]), levels[i]);
        offer.CharacterInfo =
            CharacterIndexInfo(_guests.IndexOf(customers[i].Character()), _guests.IndexOf(customers[i].Phrase()));
        offers.push_back(std::move(offer));
    }
    return offers;
}

CharacterIndexInfo WineryPartyGenerator::ClampCharacter(const CharacterIndexInfo& info) const {
    // With 5 entries, a stored 7 becomes 4. An empty list gives 0, and the inner maximum keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    const auto clamp = [](int index, int count) { return std::clamp(index, 0, std::max(0, count - 1)); };
    return {clamp(info.IndexIcon, static_cast<int>(_guests.Characters().size())),
            clamp(info.IndexPhrase, static_cast<int>(_guests.Phrases().size()))};
}

}  // namespace game::winery
