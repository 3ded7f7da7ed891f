/*
 * Checks how sales managers feed the global parameters that the rest of the game reads. A seller
 * turns its level into a bonus and writes it to the parameter of its kind, at launch as well as on
 * each level set, and from level three it also switches automatic orders on. The parameters live
 * in the project container and are shared, so they keep their values from one seller to the next
 * within a test. The last test follows one such bonus further, into the duration and the offer
 * text of a sale booster.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/RegisterTypes.h"
#include "core/startup/ICreator.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Json.h"
#include "game/RegisterTypes.h"
#include "game/boosters/BoosterContainers.h"
#include "game/boosters/BoosterKinds.h"
#include "game/managers/ManagerBinder.h"
#include "game/managers/ManagersContainer.h"
#include "game/managers/SalesManagerModel.h"
#include "game/parameters/GlobalParameters.h"
#include "support/Launch.h"
#include "support/RecordStore.h"
#include "support/SceneFixture.h"

namespace {

using namespace game::managers;
namespace parameters = game::parameters;

/// Sales managers in containers of their own under a project-wide one with the store, the registry and the global
/// parameters, as the sales installers wire them.
class SalesManagersFixture : public testing_support::WorldFixture {
protected:
    SalesManagersFixture() {
        engine::RegisterEngineTypes(types);
        core::RegisterTypes(types);
        game::RegisterTypes(types);
        container.Bind<core::storage::IDataStorageService>().FromInstance(*records.store);
        container.Bind<ManagersContainer>().FromInstance(managers);
        container.Bind<parameters::GlobalParameterList>();
        container.Bind<parameters::GlobalParameters>();
        container.Bind<game::boosters::BoostersContainer>();
    }

    // Sellers write to the same parameters object that is resolved here; the tests depend on
    // seeing those writes.
    parameters::GlobalParameters& Parameters() { return container.Resolve<parameters::GlobalParameters>(); }
    bool AutoOrders() { return Parameters().GetParameter<parameters::AutoOrdersEnabled>().GetValue(); }

    // The record's key is made from the configuration's name without its first five letters:
    // "Sales0b" gives "managers/sales0b". The record is planted before the building starts, since
    // the level is restored then. A stored level of 0 plants nothing, as for a manager not yet
    // hired.
    SalesManagerModel& Seller(const std::string& config, int storedLevel = 0) {
        if (storedLevel > 0) {
            records.preferences.SetString("managers/sales" + config.substr(5),
                                          R"({"Level":)" + std::to_string(storedLevel) + "}");
        }
        auto& building = container.CreateChild(engine::ContainerOptions{.name = config, .scene = &World()});
        building.Bind<core::startup::ICreator, core::startup::CreatorInDiContainer>().NonLazy();
        ManagerBinder::Bind(building, assets.Load<ManagerConfig>("managers/Configs/" + config), nullptr);
        building.Start();
        return dynamic_cast<SalesManagerModel&>(building.Resolve<IManagerModel>());
    }

    testing_support::StoreOnPreferences records;
    ManagersContainer managers;
};

// One row per kind of seller: the parameter it writes and the values expected there at level 0 and
// at level 3.
struct BonusCase {
    const char* config;
    std::function<double(parameters::GlobalParameters&)> read;
    double levelZero;
    double levelThree;
};

template <class T>
std::function<double(parameters::GlobalParameters&)> Read() {
    // The value is read when the function is called, not when the table is filled, so one row can
    // be read before and after the level changes.
    return [](parameters::GlobalParameters& all) { return all.GetParameter<T>().GetValue(); };
}

TEST_F(SalesManagersFixture, EachKindWritesItsOwnParameterAtLaunchAndTheThirdLevelSwitchesAutomaticOrdersOn) {
    // The bonuses rise by 2 a level: from 1 to 1 + 3 x 2 = 7, or from 0 to 6 for the waiting time
    // that is subtracted.
    const BonusCase cases[] = {
        {"Sales0", Read<parameters::IncomeMultiplierWineCoins>(), 1, 7},
        {"Sales1", Read<parameters::WaitingOrderTimeSubtrahend>(), 0, 6},
        {"Sales2", Read<parameters::OrderCapacityMultiplier>(), 1, 7},
        {"Sales3", Read<parameters::OrderIncomeMultiplierSoft>(), 1, 7},
        {"Sales4", Read<parameters::SaleBoosterDurationBonus>(), 1, 7},
    };
    for (const BonusCase& bonus : cases) {
        SCOPED_TRACE(bonus.config);
        // The case before left the switch on, and without this reset the check at level 2 would
        // fail.
        Parameters().GetParameter<parameters::AutoOrdersEnabled>().SetValue(false);
        SalesManagerModel& seller = Seller(bonus.config);
        // No level has been set yet: the launch alone has written the bonus of level 0.
        EXPECT_DOUBLE_EQ(bonus.read(Parameters()), bonus.levelZero);
        seller.SetLevel(2);
        EXPECT_FALSE(AutoOrders());
        seller.SetLevel(3);
        EXPECT_DOUBLE_EQ(bonus.read(Parameters()), bonus.levelThree);
        EXPECT_TRUE(AutoOrders());
    }
}

TEST_F(SalesManagersFixture, ALaunchWithASellerOfLevelThreeOrMoreSwitchesAutomaticOrdersOnAgain) {
    const struct {
        const char* config;
        int storedLevel;
        bool autoOrders;
    } cases[] = {{"Sales3", 5, true}, {"Sales0", 3, true}, {"Sales2", 2, false}};
    for (const auto& launch : cases) {
        SCOPED_TRACE(launch.config);
        // Cleared so that a true value afterwards can only come from the launch of this seller.
        Parameters().GetParameter<parameters::AutoOrdersEnabled>().SetValue(false);
        SalesManagerModel& seller = Seller(launch.config, launch.storedLevel);
        EXPECT_EQ(seller.Level(), launch.storedLevel);
        EXPECT_EQ(AutoOrders(), launch.autoOrders);
    }
    // Still the value from the first case: 1 + 5 x 2 = 11. The later sellers are of other kinds
    // and write other parameters.
    EXPECT_DOUBLE_EQ(Parameters().GetParameter<parameters::OrderIncomeMultiplierSoft>().GetValue(), 11);
}

TEST_F(SalesManagersFixture, TheSellerHeardLastDecidesASharedParameterAndAnUnknownKindStopsItsBuilding) {
    SalesManagerModel& first = Seller("Sales0");
    first.SetLevel(4);
    SalesManagerModel& second = Seller("Sales0b");
    // The second seller starts at level 0 and its launch writes 1 over the 9 of the first. Bonuses
    // of one kind replace each other; they are not added up.
    EXPECT_DOUBLE_EQ(Parameters().GetParameter<parameters::IncomeMultiplierWineCoins>().GetValue(), 1);
    second.SetLevel(1);
    // The first seller is at level 4 already, but setting it again writes 1 + 4 x 2 = 9 once more,
    // over the 3 of the second.
    first.SetLevel(4);
    EXPECT_DOUBLE_EQ(Parameters().GetParameter<parameters::IncomeMultiplierWineCoins>().GetValue(), 9);

    // Counted beforehand because the two sellers above are registered; the one that fails must not
    // add to them.
    const std::size_t registered = managers.ManagersData().size();
    EXPECT_THROW(Seller("Sales7"), engine::InjectionError);
    EXPECT_EQ(managers.ManagersData().size(), registered);
}

// The sale lasts its configured duration plus the seller's bonus, from the moment the boosters register it and
// again at every change of the bonus.
TEST(SaleBoosterDuration, TheSellersBonusIsAddedToTheSaleOnceItIsRegisteredAndAtEveryChange) {
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    testing_support::Launch launch(wall, preferences);
    launch.container.Bind<parameters::GlobalParameterList>();
    launch.container.Bind<parameters::GlobalParameters>();
    // There are no orders in this test, so the order container is bound to null explicitly.
    launch.container.Bind<game::orders::OrderContainer>().FromNull();
    launch.container.Start();
    auto& all = launch.container.Resolve<parameters::GlobalParameters>();
    engine::TypeRegistry types;
    engine::RegisterEngineTypes(types);
    core::RegisterTypes(types);
    game::RegisterTypes(types);
    engine::Assets assets(VENDANGE_TEST_DATA, types);
    const auto* config = assets.Load<SalesManagerConfig>("managers/Configs/Sales4");
    ASSERT_NE(config, nullptr);

    game::boosters::BoostersContainer registry;
    game::boosters::BoosterFactory factory{launch.container, registry};
    SalesManagerModelSaleBoosterDurationBonus seller(*config, all, registry);
    // The seller is constructed by hand here, without the binder, so the test itself makes the
    // call that puts its starting bonus in place.
    seller.InitBonus();
    seller.SetLevel(2);  // 1 + 2 x 2 seconds

    game::boosters::BoosterConfig saleConfig;
    engine::json::Read(R"({"Metadata":{"Key":"sale_booster","Cooldown":10,"Duration":600,"AvailableTime":20}})",
                       saleConfig);
    // The bonus of 5 was set before this booster existed, so registering it is what has to apply
    // it: 600 + 5 = 605.
    game::boosters::BoosterContainer& sale = factory.Create<game::boosters::SaleBoosterModel>({}, saleConfig);
    EXPECT_DOUBLE_EQ(sale.Model().Duration(), 605);
    // 605 seconds are shown as whole minutes, and the 5 left over do not appear.
    EXPECT_EQ(sale.Model().RewardString(), "10m") << "the offer says the time the bonus gives";
    seller.SetLevel(3);
    EXPECT_DOUBLE_EQ(sale.Model().Duration(), 607);
    // Written straight to the parameter, without the seller. The bonus replaces the former one and
    // is added to the configured 600, not to the 607 reached before.
    all.GetParameter<parameters::SaleBoosterDurationBonus>().SetValue(30);
    EXPECT_DOUBLE_EQ(sale.Model().Duration(), 630);
    all.GetParameter<parameters::SaleBoosterDurationBonus>().SetValue(300);
    // 600 + 300 = 900 seconds, so the text follows a later change of the bonus too.
    EXPECT_EQ(sale.Model().RewardString(), "15m");
}

}  // namespace
