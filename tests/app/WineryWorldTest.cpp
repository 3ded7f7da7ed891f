/*
 * Launches the whole game on a save written beforehand and checks what the wine bar in the estate
 * scene shows and keeps. A test first writes preferences, then calls Launch(), and from then on
 * changes the model or the stored data. The scene is read back as texts of 0 and 1, so one
 * comparison covers a whole group of objects. Everything is looked up through the current game,
 * which must therefore be launched before any of the lookups is used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/prestige/PrestigeWipeService.h"
#include "game/winery/WineryAvailableService.h"
#include "game/winery/WineryModel.h"
#include "game/winery/world/WineryAnimationController.h"
#include "support/ManualClock.h"

namespace {

using engine::SceneObject;
using game::winery::WineryModel;

/// The real game with the wine bar standing at its pad, launched on a save set up for each case.
struct WineryWorld : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    // Hides the base Launch() to let the game run on before a test looks at it: Bar() dereferences
    // its lookups directly and needs the estate scene to be there.
    void Launch() {
        RunningGame::Launch();
        Run(4.0);
    }
    // Writes only the save, so it has to come before Launch(). Prestige level 2 together with the
    // third cellar production is the pair that gives "0001" in the building table below.
    void OpenBar() {
        preferences.SetString("prestige", R"({"CurrentLevel":2})");
        preferences.SetString("cellar_production_3",
                              R"({"CurrentLevel":1,"UpgradeRevenueLevel":1,"UpgradeSpeedLevel":1,"IsUnlocked":true})");
    }

    // Searches anew on each call, so no reference is left over when a test resets the game and
    // launches another.
    SceneObject& Bar() { return *game->GetEngine().Services().scenes.Find("Scenes/Estate")->Find("Wine Bar"); }
    // A missing path fails the test with its name and then counts as hidden, so a renamed child
    // gives a readable failure and not a null access. Activity is asked for in the hierarchy, not
    // from the object alone.
    bool Shown(const std::string& path) {
        SceneObject* object = Bar().GetTransform().Find(path) ? &Bar().GetTransform().Find(path)->Object() : nullptr;
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr && object->ActiveInHierarchy();
    }
    /// Which of a list of children is shown, as a text of 0 and 1.
    std::string Pattern(const std::string& parent, const std::vector<std::string>& names) {
        std::string pattern;
        for (const std::string& name : names) {
            pattern += Shown(parent + "/" + name) ? '1' : '0';
        }
        return pattern;
    }
    // The position of the 1 is the number of the state: "0010" means that State 2 alone is shown.
    std::string Buildings() { return Pattern("Building", {"State 0", "State 1", "State 2", "State 3"}); }
    std::string Label() {
        return Bar()
            .GetTransform()
            .Find("World UI/Canvas/Prestige/Label")
            ->Object()
            .GetComponent<engine::ui::Text>()
            ->Content();
    }
    WineryModel& Model() { return game->ProjectContainer().Resolve<WineryModel>(); }

    // Lies below State 3, so the decorations and guests can be expected to show only with the
    // finished building.
    static constexpr const char* Party = "Building/State 3/Party";
};

// The bar needs both conditions. At level 1 an existing production still leaves State 1 and "1/2
// prestige"; at level 2 without production the label is gone but the building stops at State 2;
// only both together give State 3.
TEST_F(WineryWorld, TheBarIsBuiltByPrestigeUntilItOpens) {
    struct Case {
        const char* prestige;
        bool production;
        const char* buildings;
        const char* label;
    };
    for (const Case& c : {Case{R"({"CurrentLevel":0})", false, "1000", "0/2 prestige"},
                          Case{R"({"CurrentLevel":1})", true, "0100", "1/2 prestige"},
                          Case{R"({"CurrentLevel":2})", false, "0010", nullptr},
                          Case{R"({"CurrentLevel":2})", true, "0001", nullptr}}) {
        // The previous game goes before the preferences are cleared, so whatever it might store
        // while being destroyed cannot end up in the next case's save.
        game.reset();
        preferences.DeleteAll();
        preferences.SetString("prestige", c.prestige);
        if (c.production) {
            preferences.SetString("cellar_production_3", R"({"CurrentLevel":1,"UpgradeRevenueLevel":1})");
        }
        Launch();
        EXPECT_EQ(Buildings(), c.buildings) << c.prestige;
        // Checked in the cases without a text too: the label object must still exist there and
        // merely be hidden, since Shown() fails on a missing path.
        EXPECT_EQ(Shown("World UI/Canvas/Prestige/Label"), c.label != nullptr);
        if (c.label != nullptr) {
            EXPECT_EQ(Label(), c.label);
        }
    }
}

TEST_F(WineryWorld, DecorationsAndGuestsFollowTheStageAndTheOfferLevel) {
    OpenBar();
    Launch();
    const std::vector<std::string> loop = {"Buffet", "Lanterns", "Dance Floor"};
    const std::vector<std::string> only = {"Arch", "Cake", "Confetti"};
    const std::vector<std::string> guests = {"Guests/Stage 1", "Guests/Stage 2", "Guests/Stage 3"};
    EXPECT_EQ(Pattern(Party, loop), "100");
    EXPECT_EQ(Pattern(Party, guests), "100");
    EXPECT_EQ(Pattern(Party, only), "000");

    // A level shows one piece more than its number, up to the six there are: level 2 gives
    // "111000", level 4 gives "111110", and both 5 and 40 give all six.
    const std::vector<std::string> bunting = {"Bunting 0", "Bunting 1", "Bunting 2",
                                              "Bunting 3", "Bunting 4", "Bunting 5"};
    Model().PartyOrders().Orders[0].Level = 2;
    Model().RunParty();
    EXPECT_EQ(Pattern(Party, bunting), "111000");
    // The two calls together are expected to bring the party one stage on. Looping decorations add
    // up ("100" to "110"), guests replace each other ("100" to "010"), and the Arch joins as the
    // first of the third group.
    Model().GetPartyProgress().NextStage();
    Model().GetPartyProgress().SkipStage();
    Run(0.1);
    EXPECT_EQ(Pattern(Party, loop), "110");
    EXPECT_EQ(Pattern(Party, guests), "010");
    EXPECT_EQ(Pattern(Party, only), "100");
    EXPECT_FALSE(Shown(std::string(Party) + "/Disco"));

    // The quests pay five party coins in all: the highest party level has a decoration of its own.
    for (const auto& [level, pattern] : {std::pair{5, "111111"}, std::pair{4, "111110"}, std::pair{40, "111111"}}) {
        // The level is set on the newly created orders and before RunParty(), because the bunting
        // is compared right after that call, with no frame in between.
        Model().CreateNewPartyOrders();
        Model().PartyOrders().Orders[0].Level = level;
        Model().RunParty();
        EXPECT_EQ(Pattern(Party, bunting), pattern) << "level " << level;
        EXPECT_EQ(Pattern(Party, loop), "100") << "a new cycle starts at stage 0";
    }
}

TEST_F(WineryWorld, GuestsWalkTheirRoundsAndPlayAnAnimationAtEachStop) {
    OpenBar();
    Launch();
    auto* walker = Bar()
                       .GetTransform()
                       .Find(std::string(Party) + "/Guests/Stage 1/Guest 1")
                       ->Object()
                       .GetComponent<game::winery::world::WineryAnimationController>();
    ASSERT_NE(walker, nullptr);
    // Compared with the index found after launch and not with a fixed number, as the guest has
    // already been walking during Launch().
    const int start = walker->CurrentIndex();
    Run(12);
    EXPECT_NE(walker->CurrentIndex(), start) << "the first stop's animation ended and the guest moved on";
}

TEST_F(WineryWorld, APrestigeLevelUpLocksTheBarButKeepsItsStockInTheNewBarrelKind) {
    OpenBar();
    Launch();
    auto& bar = *Model().WarehouseService().Warehouse();
    auto& resources = game->ProjectContainer().Resolve<game::wallet::ResourceConfigsContainer>();
    // Five barrels go in and 20 are expected after the wipe, so the barrels are converted and not
    // just carried over, while the two cheeses stay two.
    bar.Do().Add(resources.Resource("resources/barrel_aged"), 5);
    bar.Do().Add(resources.Resource("resources/cheese"), 2);
    auto data = std::make_shared<game::prestige::PrestigeData>();
    data->CurrentLevel = 3;
    // The new level must be stored before WipeProgress() runs, so that the wipe already finds
    // level 3.
    game->ProjectContainer().Resolve<core::storage::IDataStorageService>().SetData<game::prestige::PrestigeData>(
        "prestige", data);
    game->ProjectContainer().Resolve<game::prestige::PrestigeWipeService>().WipeProgress();
    Run(0.1);
    EXPECT_EQ(Model().WarehouseService().GetActualResource().second, 20);
    EXPECT_EQ(Model().WarehouseService().GetCheeseResource().second, 2);
    // Availability and appearance part ways here: the service reports the bar as locked while the
    // building remains in State 3.
    EXPECT_FALSE(game->ProjectContainer().Resolve<game::winery::WineryAvailableService>().IsAvailable());
    EXPECT_EQ(Buildings(), "0001") << "the finished bar stays for the rest of the run";
}

}  // namespace
