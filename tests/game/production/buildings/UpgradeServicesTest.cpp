/*
 * Runs the building purchase and upgrade services, then the generic level-up, against a real
 * wallet, and checks that money, stored levels and spend events move together or not at all. The
 * fixture builds the press model and listens to the wallet's spend event, so a test can compare
 * three results of one action: the balance, the record and the list of spends. A test first sets
 * the balance, then notes the prices, and only then acts. The last test leaves the press aside and
 * drives the level-up through a small model and price type of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/startup/AssetProvider.h"
#include "core/startup/ICreator.h"
#include "game/production/ProductionFixture.h"
#include "game/production/buildings/UpgradeProductionModelService.h"
#include "game/production/buildings/UpgradeService.h"
#include "game/wallet/PlayerResourcesModel.h"

namespace {

using game::production::ProductionData;
using game::production::buildings::UpgradeProductionModelService;
using game::production::buildings::UpgradeService;

/// The sample press beside the game's real wallet, over one record store.
struct UpgradeServices : game_testing::ProductionFixture {
    // The members are already built when this body runs, so the wallet can be subscribed to here.
    // Each spend is kept as its type and place joined by a slash, such as "buy/production-Press".
    UpgradeServices() {
        model = MakeModel(*press);
        wallet.ResourceSpent().Subscribe(listener, [this](const game::analytics::IDataEventCurrency& e) {
            spends.push_back(e.Type() + "/" + e.PlaceId());
        });
    }

    double Soft() { return wallet.GetSlotData("resources/soft").Value(); }
    // Takes out the whole balance before adding, so the result is exactly the amount whatever was
    // there. The list is cleared last, which drops any spend that emptying the wallet reported.
    void SetSoft(double amount) {
        wallet.Substract("resources/soft", Soft(), "test", "test");
        wallet.Add("resources/soft", amount, "test", "test");
        spends.clear();
    }
    // Copies the stored record, so a snapshot does not change with later writes. The model must
    // already have a record.
    ProductionData Record() { return *model->GetData(); }

    // Declaration order matters from here on: the assets feed the provider, the provider feeds the
    // resource configs, the wallet takes all of these with the creator, and the service takes the
    // wallet. Members are built top to bottom and destroyed bottom to top.
    engine::Assets gameAssets{VENDANGE_TEST_ASSETS, types};
    core::startup::AssetProvider provider{gameAssets};
    game::wallet::ResourceConfigsContainer resources{provider};
    core::startup::CreatorInDiContainer creator{launch.container};
    game::wallet::PlayerResourcesModel wallet{creator, resources, provider, launch.store};
    std::unique_ptr<game::production::ProductionModel> model;
    UpgradeProductionModelService service{wallet};
    engine::Owner listener;
    std::vector<std::string> spends;
};

void ExpectRecord(const ProductionData& data, int level, int revenue, int speed, bool unlocked) {
    EXPECT_EQ(data.CurrentLevel, level);
    EXPECT_EQ(data.UpgradeRevenueLevel, revenue);
    EXPECT_EQ(data.UpgradeSpeedLevel, speed);
    EXPECT_EQ(data.IsUnlocked, unlocked);
}

TEST_F(UpgradeServices, APurchaseIsPaidInSoftCurrencyBeforeTheBuildingIsRecordedBuilt) {
    SetSoft(1000);
    // The price is pinned first, because the balance below rests on it: 1000 - 250 = 750.
    ASSERT_DOUBLE_EQ(model->Upgrades.GetBuyCost(), 250);
    EXPECT_TRUE(service.BuyProduction(*model));
    EXPECT_DOUBLE_EQ(Soft(), 750);
    ExpectRecord(Record(), 1, 1, 1, true);
    EXPECT_EQ(spends, (std::vector<std::string>{"buy/production-Press"}));
}

TEST_F(UpgradeServices, ARefusedPaymentLeavesTheRecordAsItWas) {
    // Each action's price is above what the wallet holds; none of them may write a level.
    Store(press->Key(), ProductionData(1, 4, 2, false));
    const double revenueCost = model->Upgrades.ProductionAttributes.GetCost();
    const double speedCost = model->Upgrades.SpeedAttributes.GetCost();
    // One less than the cheapest of the three prices, so a single balance refuses all three
    // actions.
    SetSoft(std::min({model->Upgrades.GetBuyCost(), revenueCost, speedCost}) - 1);
    const double before = Soft();

    EXPECT_FALSE(service.BuyProduction(*model));
    EXPECT_FALSE(service.UpgradeProductionRevenue(*model));
    EXPECT_FALSE(service.UpgradeProductionSpeed(*model));
    ExpectRecord(Record(), 1, 4, 2, false);
    EXPECT_DOUBLE_EQ(Soft(), before);
    EXPECT_TRUE(spends.empty());
}

TEST_F(UpgradeServices, EachTrackUpgradeRaisesOnlyItsOwnLevelAndUnlocks) {
    Store(press->Key(), ProductionData(1, 4, 2, false));
    SetSoft(1e9);
    // Read before the upgrade, so it is the price of the step from revenue level 4 to 5.
    const double revenueCost = model->Upgrades.ProductionAttributes.GetCost();
    EXPECT_TRUE(service.UpgradeProductionRevenue(*model));
    // Only revenue moves, 4 to 5; speed stays at 2, and the record stored as locked becomes
    // unlocked.
    ExpectRecord(Record(), 1, 5, 2, true);
    EXPECT_DOUBLE_EQ(Soft(), 1e9 - revenueCost);

    const double speedCost = model->Upgrades.SpeedAttributes.GetCost();
    EXPECT_TRUE(service.UpgradeProductionSpeed(*model));
    ExpectRecord(Record(), 1, 5, 3, true);
    EXPECT_DOUBLE_EQ(Soft(), 1e9 - revenueCost - speedCost);
    EXPECT_EQ(spends, (std::vector<std::string>{"upgrade/revenue-Press", "upgrade/speed-Press"}));
}

// Keeps its level in a plain field. SetLevel does not raise the change event, so tests look at the
// field itself.
struct Upgradable : game::managers::IUpgradableModel {
    int level = 3;
    engine::Event<> changed;
    int Level() const override { return level; }
    void SetLevel(int value) override { level = value; }
    engine::Event<>& OnLevelChange() override { return changed; }
};

// Holds the resource config by reference, so the config must outlive the price.
struct Price : game::managers::IUpgradeModel {
    Price(const core::resources::IResourceConfig& resource, double amount) : resource(resource), amount(amount) {}
    const core::resources::IResourceConfig& ResourceConfig() const override { return resource; }
    double Amount() const override { return amount; }
    const core::resources::IResourceConfig& resource;
    double amount;
};

TEST_F(UpgradeServices, TheGenericLevelUpTakesEveryPriceOrNone) {
    SetSoft(500);
    wallet.Add("resources/hard", 10, "test", "test");
    const auto& soft = resources.Resource("resources/soft");
    const auto& hard = resources.Resource("resources/hard");
    UpgradeService upgrades(wallet);
    Upgradable model;

    // The payable price stands first on purpose: 200 fits in 500, while 11 is one more than the 10
    // hard held. Paying one price at a time would leave 300 soft after the refusal.
    const Price cheapSoft(soft, 200);
    const Price dearHard(hard, 11);
    const std::array<const game::managers::IUpgradeModel*, 2> unpayable{&cheapSoft, &dearHard};
    EXPECT_FALSE(upgrades.CanUpgrade(unpayable));
    EXPECT_FALSE(upgrades.Upgrade(model, unpayable, "managers"));
    EXPECT_EQ(model.level, 3);
    EXPECT_DOUBLE_EQ(Soft(), 500);

    // Exactly the whole hard balance, so this also shows that a price equal to the balance can be
    // paid.
    const Price cheapHard(hard, 10);
    const std::array<const game::managers::IUpgradeModel*, 2> payable{&cheapSoft, &cheapHard};
    EXPECT_TRUE(upgrades.Upgrade(model, payable, "managers"));
    EXPECT_EQ(model.level, 4);
    EXPECT_DOUBLE_EQ(Soft(), 300);
    EXPECT_DOUBLE_EQ(wallet.GetSlotData("resources/hard").Value(), 0);
    // One level-up reports one spend per price, hence the same entry twice.
    EXPECT_EQ(spends, (std::vector<std::string>{"upgrade/managers", "upgrade/managers"}));

    // With no prices there is nothing to refuse, so the upgrade counts as payable.
    EXPECT_TRUE(upgrades.CanUpgrade(std::span<const game::managers::IUpgradeModel* const>{}));
    // A single price can be passed without an array. The hard balance is now 0, so 11 is refused
    // and the level stays at 4.
    EXPECT_FALSE(upgrades.Upgrade(model, dearHard, "managers"));
    EXPECT_EQ(model.level, 4);
}

}  // namespace
