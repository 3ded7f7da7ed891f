#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/statistics/Statistics.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

/// The real game on a first launch, stepped until its interface is up.
struct Launch : testing_support::RunningGame {
    Launch() {
        RunningGame::Launch();
        Step(240);
    }

    /// The icon and the amount of one entry of the bar.
    std::pair<std::string, std::string> Entry(const std::string& name) {
        engine::Scene* interface = FindScene("Scenes/Interface");
        if (interface == nullptr) {
            ADD_FAILURE() << "no interface scene";
            return {};
        }
        const std::string path = "Main Canvas/Top/Resource Bar/" + name + "/Value/";
        engine::SceneObject* icon = interface->Find(path + "Icon");
        engine::SceneObject* amount = interface->Find(path + "Amount");
        if (icon == nullptr || amount == nullptr) {
            ADD_FAILURE() << "no entry " << name;
            return {};
        }
        return {icon->GetComponent<engine::ui::Image>()->Sprite(), amount->GetComponent<engine::ui::Text>()->Content()};
    }
};

using Entry = std::pair<std::string, std::string>;

TEST(ResourceBar, ShowsEachResourceWithItsOwnIconAndFollowsTheWallet) {
    Launch launch;
    EXPECT_EQ(launch.Entry("Coins"), Entry("Icons/Coin", "100"));
    EXPECT_EQ(launch.Entry("Gems"), Entry("Icons/Gem", "0"));
    EXPECT_EQ(launch.Entry("Manager Coins"), Entry("Icons/ManagerCoin", "0"));

    auto& wallet = launch.game->ProjectContainer().Resolve<game::wallet::PlayerResourcesModel>();
    wallet.Add("resources/hard", 128'351, "unknown", "unknown");
    wallet.Substract("resources/soft", 40, "unknown", "unknown");
    EXPECT_EQ(launch.Entry("Gems").second, "128.4K");
    EXPECT_EQ(launch.Entry("Coins").second, "60");
    EXPECT_EQ(launch.Entry("Manager Coins").second, "0");
}

TEST(IncomeStatistics, AreServedToTheWholeGameAndCountOnlyTheFirstPressOnAFirstLaunch) {
    Launch launch;
    auto& statistics = launch.game->ProjectContainer().Resolve<game::statistics::Statistics>();
    auto& models = launch.game->ProjectContainer().Resolve<game::production::ProductionModelsContainer>();
    EXPECT_DOUBLE_EQ(statistics.Of<game::statistics::IncomePerMinute>().Measure(),
                     models.Items().At("press_production_1")->Upgrades.GetIncomePerMin());
}

}  // namespace
