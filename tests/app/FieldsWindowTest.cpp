#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/vineyard/FieldsGrasslandContent.h"
#include "screens/vineyard/FieldsWindowFactory.h"
#include "screens/windows/CommonUIService.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

/// The real game on a first launch with its fields window open on the plots.
struct FieldsWindow : ::testing::Test {
    FieldsWindow() {
        engine::PlatformSeams seams;
        seams.wallClock = &clock;
        seams.preferences = &preferences;
        seams.http = &http;
        app::GameOptions options{VENDANGE_TEST_ASSETS, testing_support::TestSaveDir(), {}, 1};
        game = std::make_unique<app::Game>(std::move(options), seams);
        Step(420);
        engine::Container& interface = *game->GetEngine().Services().scenes.Find("Scenes/Interface")->GetContainer();
        interface.Resolve<screens::windows::CommonUIService>().OpenWindowFor(screens::windows::MainButton::Fields);
        Step(30);
        auto* layout = interface.Resolve<screens::vineyard::FieldsWindowFactory>().Layout();
        plots = layout ? layout->GetSceneObject().GetComponentInChildren<screens::vineyard::FieldsGrasslandContent>()
                       : nullptr;
    }
    ~FieldsWindow() override {
        const int errors = game->GetEngine().Services().diagnostics.ErrorCount();
        game.reset();
        EXPECT_EQ(errors, 0);
    }

    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(1.0 / 60);
            game->Step(1.0 / 60);
        }
    }

    testing_support::ManualClock clock;
    engine::MemoryPreferences preferences;
    engine::FakeHttp http;
    std::unique_ptr<app::Game> game;
    screens::vineyard::FieldsGrasslandContent* plots = nullptr;
};

// Buying a plot with its button notes the purchase in the log (silenced in play), under the name of the plots'
// list.
TEST_F(FieldsWindow, BuyingAPlotIsLogged) {
    ASSERT_NE(plots, nullptr);
    ASSERT_GE(plots->Elements().size(), 2U);
    game->ProjectContainer().Resolve<game::wallet::PlayerResourcesModel>().Add("resources/soft", 100'000, "test",
                                                                               "test");
    Step(10);
    game->GetEngine().Services().diagnostics.SetLogEnabled(true);
    testing::internal::CaptureStderr();
    plots->Elements()[1]->BuyButton()->TryInvoke();
    Step(2);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Plots  bought\n"), std::string::npos) << log;
    EXPECT_NE(preferences.GetString("FieldsData", "").find("\"FieldsBought\":2"), std::string::npos)
        << preferences.GetString("FieldsData", "");
}

}  // namespace
