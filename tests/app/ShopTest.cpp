/*
 * Checks the shop's building and transport rows on the real game, pressing their buttons and then
 * comparing wallet, model and row. ShopLaunch launches, adds the transport systems and only then
 * opens the window, because the shop reads their container when it first opens. Rows are found by
 * type under the interface's canvas and picked by their model's key or their own kind. The fixture
 * owns the transport models it adds, so it takes them out of the container on closing, while the
 * game still exists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/assets/Assets.h"
#include "engine/container/Container.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/transport/TransportSystemModel.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/highlight/ContainerHighlighterObjects.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/shop/ProductionItemLayout.h"
#include "screens/shop/TransportItemLayouts.h"
#include "screens/windows/CommonUIService.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

using screens::shop::ProductionItemLayout;
using screens::shop::TransportUpgradeLayout;

/// The real game on a first launch with its production shop opened from the main interface.
struct ShopLaunch : testing_support::RunningGame {
    ShopLaunch() {
        Launch();
        // This is the struct's own Run, which counts frames: 240 frames are 4 seconds, not 240
        // seconds as the base's Run would make them.
        Run(240);
        interface = FindScene("Scenes/Interface");
        AddTransportSystems();
        if (interface == nullptr || interface->GetContainer() == nullptr) {
            ADD_FAILURE() << "no interface scene";
            return;
        }
        interface->GetContainer()->Resolve<screens::windows::CommonUIService>().OpenWindowFor(
            screens::windows::MainButton::ProductionShop);
        Run(30);
    }
    // Closing has to happen here. By the time the base destructor runs, this part of the object is
    // gone: OnClosing would no longer reach the override below, and the models in systems would
    // already be destroyed. The base destructor then finds no game and does nothing.
    ~ShopLaunch() override { Close(); }

    /// The game's truck and loaders, made here where the estate does not make them itself, as the estate would:
    /// at their stored level, in the container the shop reads when it first opens.
    void AddTransportSystems() {
        auto& container = game->ProjectContainer().Resolve<game::transport::TransportSystemModelsContainer>();
        for (const char* key : {"Truck_01", "Loader_01", "Loader_02", "Loader_03", "Loader_04"}) {
            bool present = false;
            for (auto* system : container.Models()) {
                auto* model = dynamic_cast<game::transport::TransportSystemModel*>(system);
                // A system that is not a TransportSystemModel fails the cast and is passed over.
                present = present || (model && model->Key() == key);
            }
            const auto* config = game->GetEngine().Services().assets.Load<game::transport::TransportSystemConfig>(
                std::string("Configs/Transport/") + key);
            // Skipping a key already present keeps it from being listed twice; a key without a
            // config is left out silently.
            if (present || config == nullptr) {
                continue;
            }
            auto& model =
                systems.emplace_back(std::make_unique<game::transport::TransportSystemModel>(*config, nullptr));
            // The level comes from the config and is set before the model enters the container.
            model->SetLevel(config->StartLevel);
            container.Add(*model);
        }
    }

    // Hides the base's Run, which takes seconds.
    void Run(int frames) { Step(frames); }
    template <class T>
    std::vector<T*> Rows() {
        // With no interface or no canvas the list is empty, so Production and TruckRow return null
        // and their callers must check.
        engine::SceneObject* canvas = interface ? interface->Find("Common Canvas") : nullptr;
        return canvas ? canvas->GetComponentsInChildren<T>(true) : std::vector<T*>{};
    }
    ProductionItemLayout* Production(const std::string& key) {
        for (ProductionItemLayout* row : Rows<ProductionItemLayout>()) {
            // A row may have no model, hence the test before the key is read.
            if (row->Model() && row->Model()->GetKey() == key) {
                return row;
            }
        }
        return nullptr;
    }
    TransportUpgradeLayout* TruckRow() {
        for (TransportUpgradeLayout* row : Rows<TransportUpgradeLayout>()) {
            // The rows are listed by their shared base type, so the truck's is told apart by its
            // actual class.
            if (dynamic_cast<screens::shop::TruckUpgradeLayout*>(row)) {
                return row;
            }
        }
        return nullptr;
    }
    double Soft() { return Wallet().GetSlotData("resources/soft").Value(); }
    // Owns the models; the container is handed references, so these must live until OnClosing has
    // removed them.
    std::vector<std::unique_ptr<game::transport::TransportSystemModel>> systems;
    // Found once by the constructor. A Relaunch would neither refresh it nor add the systems
    // again.
    engine::Scene* interface = nullptr;

protected:
    /// The systems made here leave the container before the game goes.
    void OnClosing() override {
        // Close calls this before it destroys the game, so the container can still be resolved.
        auto& container = Get<game::transport::TransportSystemModelsContainer>();
        for (const auto& model : systems) {
            container.Remove(*model);
        }
    }
};

bool Active(engine::SceneObject& object) { return object.ActiveSelf(); }

TEST(ProductionShop, ShowsBuiltForSaleAndLockedBuildingsAndFollowsAPurchase) {
    ShopLaunch launch;
    EXPECT_EQ(launch.Rows<ProductionItemLayout>().size(), 11U);
    ProductionItemLayout* press = launch.Production("press_production_1");
    ProductionItemLayout* cellar = launch.Production("cellar_production_1");
    ProductionItemLayout* bottling = launch.Production("bottling_production_1");
    ASSERT_TRUE(press && cellar && bottling);
    EXPECT_EQ(press->Switcher()->Current(), ProductionItemLayout::BuiltChild);
    EXPECT_EQ(cellar->Switcher()->Current(), ProductionItemLayout::ForSaleChild);
    EXPECT_EQ(bottling->Switcher()->Current(), ProductionItemLayout::LockedChild);

    // The locked row names the prestige level that unlocks it in place of its placeholder.
    auto locked = bottling->GetSceneObject().GetComponentsInChildren<engine::ui::Text>(true);
    bool named = false;
    for (engine::ui::Text* text : locked) {
        // One text must hold the level's name without the placeholder; the row's other texts are
        // free to hold neither, so a single match is enough.
        named = named || (text->Content().find("Village estate") != std::string::npos &&
                          text->Content().find("{0}") == std::string::npos);
    }
    EXPECT_TRUE(named);

    // Too poor at first; affordable once the wallet holds the price; bought through the row's button.
    EXPECT_FALSE(cellar->BuildButton()->Interactable());
    // No frame is stepped before the next check, so the button has to react to the wallet's change
    // itself.
    launch.Wallet().Add("resources/soft", 1000, "unknown", "unknown");
    EXPECT_TRUE(cellar->BuildButton()->Interactable());
    // Read after the grant, so the difference checked below is the price alone.
    const double before = launch.Soft();
    cellar->BuildButton()->TryInvoke();
    launch.Run(2);
    EXPECT_EQ(cellar->Model()->GetLevel(), 1);
    EXPECT_DOUBLE_EQ(launch.Soft(), before - cellar->Model()->Upgrades.GetBuyCost());
    EXPECT_EQ(cellar->Switcher()->Current(), ProductionItemLayout::BuiltChild);
}

TEST(TransportShop, TruckRowEndsInTheCompleteImageAndComesBackAfterTheLevelIsReset) {
    ShopLaunch launch;
    TransportUpgradeLayout* truck = launch.TruckRow();
    ASSERT_NE(truck, nullptr);
    ASSERT_NE(truck->Button(), nullptr);
    auto& systems = launch.game->ProjectContainer().Resolve<game::transport::TransportSystemModelsContainer>();
    game::transport::TransportSystemModel* model = nullptr;
    for (auto* system : systems.Models()) {
        if (system->Type() == game::transport::TransportType::Truck) {
            // Taken from the container rather than from the row, so the row is checked against the
            // model independently.
            model = dynamic_cast<game::transport::TransportSystemModel*>(system);
        }
    }
    ASSERT_NE(model, nullptr);
    engine::SceneObject* completeObject = nullptr;
    for (engine::Transform* child : truck->GetTransform().Children()) {
        if (child->Object().Name() == "Complete") {
            completeObject = &child->Object();
        }
    }
    ASSERT_NE(completeObject, nullptr);
    engine::SceneObject& complete = *completeObject;

    // Exactly the price is enough; each purchase moves the threshold to the next price.
    launch.Wallet().Substract("resources/soft", launch.Soft(), "unknown", "unknown");
    // The wallet was just emptied, so it holds the price to the coin, which shows that the
    // comparison includes equality.
    launch.Wallet().Add("resources/soft", model->Cost(), "unknown", "unknown");
    EXPECT_TRUE(truck->Button()->Interactable());
    while (model->Level() < model->MaxLevel()) {
        // Tops the wallet up to exactly one price. On the first pass it already holds the price
        // and 0 is added; later passes start from an empty wallet and add the whole price.
        launch.Wallet().Add("resources/soft", model->Cost() - launch.Soft(), "unknown", "unknown");
        const int level = model->Level();
        truck->Button()->TryInvoke();
        EXPECT_EQ(model->Level(), level + 1);
        EXPECT_DOUBLE_EQ(launch.Soft(), 0.0);
        // Read straight after the press, with no frame between, so the row must take over the new
        // price during the purchase. This holds after the last level too.
        EXPECT_DOUBLE_EQ(truck->Threshold(), model->Cost());
    }
    EXPECT_FALSE(Active(truck->Button()->GetSceneObject()));
    EXPECT_TRUE(Active(complete));
    // At the top a purchase takes nothing.
    launch.Wallet().Add("resources/soft", 1e9, "unknown", "unknown");
    // Called directly because the button is hidden at the top level, so Buy has to refuse by
    // itself.
    truck->Buy();
    EXPECT_EQ(model->Level(), model->MaxLevel());
    EXPECT_DOUBLE_EQ(launch.Soft(), 1e9);

    // The prestige wipe sets the first level again: price, threshold, button and image follow at once.
    model->SetLevel(1);
    EXPECT_TRUE(Active(truck->Button()->GetSceneObject()));
    EXPECT_FALSE(Active(complete));
    EXPECT_DOUBLE_EQ(truck->Threshold(), model->Cost());
    // The billion coins are still in the wallet, so the returning button is usable at once.
    EXPECT_TRUE(truck->Button()->Interactable());
    launch.Wallet().Substract("resources/soft", launch.Soft(), "unknown", "unknown");
    EXPECT_FALSE(truck->Button()->Interactable());
    // Goes past the disabled button: Buy must also refuse when the wallet is empty, leaving the
    // level at 1.
    truck->Buy();
    EXPECT_EQ(model->Level(), 1);
}

TEST(TransportShop, ListsTheTruckThenTheLoadersWithTheirUpgradeButtonsAsFocusTargets) {
    ShopLaunch launch;
    EXPECT_EQ(launch.Rows<screens::shop::TruckInfoLayout>().size(), 1U);
    EXPECT_EQ(launch.Rows<screens::shop::LoaderUpgradeLayout>().size(), 4U);
    // Resolved in two steps, as the registry is reached through the tutorial's own container and
    // not the project's.
    auto& registry = launch.game->ProjectContainer()
                         .Resolve<game::tutorial::FTUEContainer>()
                         .Resolve<game::tutorial::highlight::ContainerHighlighterObjects>();
    TransportUpgradeLayout* truck = launch.TruckRow();
    ASSERT_NE(truck, nullptr);
    auto* target = registry.Find("Truck_01");
    ASSERT_NE(target, nullptr);
    // Addresses are compared, so the target must be the very object of the row's button and not
    // one that merely looks like it.
    EXPECT_EQ(&target->Object(), &truck->Button()->GetSceneObject());
    EXPECT_NE(registry.Find("Loader_01"), nullptr);
    // The truck and the loader are registered under their bare keys, the cellar under its key with
    // a prefix.
    EXPECT_NE(registry.Find("ftue/buy_production/cellar_production_1"), nullptr);
}

}  // namespace
