/*
 * Plays tutorial lessons in the running game through the real interface, from dialogs and finger
 * highlights to the rating popup. Lessons reach the tutorial in two ways: inserted at the front of
 * the running queue, or built from configuration into the scenario library, from which they run as
 * frames are stepped. The tests then act as the player, tapping dialogs and buttons, and read the
 * outcome from the lesson, the wallet, the recorded events and the saved preferences. Much depends
 * on the number of frames stepped, because typing, highlights and waiting steps advance with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/RunningGame.h"
#include "core/camera/CameraService.h"
#include "core/storage/IDataStorageService.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/analytics/EventRecords.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/quests/IAchievementsChannel.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/ITutorialWindows.h"
#include "game/tutorial/Scenario.h"
#include "game/tutorial/ScenarioFactory.h"
#include "game/tutorial/ScenarioLibrary.h"
#include "game/tutorial/config/ScenarioBlock.h"
#include "game/tutorial/dialog/IDialogFactory.h"
#include "game/tutorial/highlight/FocusUiObject.h"
#include "game/tutorial/highlight/HighlightView.h"
#include "game/tutorial/sleep/FtueSleepTransportService.h"
#include "game/vineyard/FieldsRecords.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/dialog/DialogFactory.h"
#include "screens/dialog/DialogView.h"
#include "screens/rating/RateUsPopupFactory.h"
#include "screens/rating/RateUsService.h"
#include "support/ManualClock.h"
#include "support/SaveDir.h"

namespace {

using game::tutorial::FTUEContainer;
using screens::dialog::DialogView;

/// The whole game, launched and stepped past its loading, for the tutorial's lessons in the real interface.
struct TutorialGame : ::testing::Test, testing_support::RunningGame {
    using RunningGame::Run;

    // The address opener is replaced before Launch, so the game starts with the recording one and
    // no real page is opened.
    TutorialGame() {
        seams.openUrl = [this](const std::string& address) { opened.push_back(address); };
        Launch();
    }
    ~TutorialGame() override {
        if (game) {
            Close();
        }
    }

    // 420 frames are 7 s at 60 frames a second, enough to get past loading. Zero leaves the game
    // at its very start, for a test that has to step through it.
    void Launch(int frames = 420) {
        RunningGame::Launch();
        Frames(frames);
    }
    // Starts a new game on the same preferences, so what the closed one saved is remembered.
    // Pointers into the old game are dead afterwards.
    void Relaunch(int frames = 420) {
        Close();
        Launch(frames);
    }
    double Soft() {
        return Project().Resolve<game::wallet::PlayerResourcesModel>().GetSlotData("resources/soft").Value();
    }
    std::vector<std::string> Events() { return game->Probe()->DesignEvents(); }
    /// Null while closed, and before the interface is there.
    screens::rating::RateUsPopupFactory* RatingWindow() {
        engine::Scene* ui = game->GetEngine().Services().scenes.Find("Scenes/Interface");
        return ui && ui->GetContainer() ? ui->GetContainer()->TryResolve<screens::rating::RateUsPopupFactory>()
                                        : nullptr;
    }
    // Gives the popup only while it is open, which allows polling it frame by frame from the very
    // start of a launch.
    screens::rating::RateUsLayout* RatingPopup() {
        screens::rating::RateUsPopupFactory* window = RatingWindow();
        return window ? window->Layout() : nullptr;
    }

    void Frames(int count) { Step(count); }
    // Turns seconds into whole frames at 60 a second, rounding to the nearest: 0.9 s is 54 frames,
    // 0.27 s is 16 (from 16.2).
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    engine::Container& Project() { return game->ProjectContainer(); }
    FTUEContainer& Ftue() { return Project().Resolve<FTUEContainer>(); }
    // Looks through active objects only, so null means that no dialog is visible.
    DialogView* ShownDialog() {
        for (engine::SceneObject* object : Interface().AllObjects(false)) {
            if (auto* view = object->GetComponent<DialogView>()) {
                return view;
            }
        }
        return nullptr;
    }
    /// A button of the interface that the tutorial can point at under the key.
    core::widgets::ButtonLayout& FocusButton(const std::string& key) {
        auto* source = game->GetEngine().Services().assets.Load<engine::SceneTemplate>("Templates/Kit/Buttons/Button");
        engine::SceneObject* canvas = Interface().Find("Main Canvas");
        engine::SceneObject& button =
            Interface().Instantiate(*source, &canvas->GetTransform(), *Interface().GetContainer());
        // The component is added after the button was instantiated, so it is constructed by hand,
        // and its key is set first so that Construct finds it in place.
        auto& focus = button.AddComponent<game::tutorial::highlight::FocusUiObject>();
        focus.SetKey(key);
        focus.Construct(Ftue());
        // Gives the tutorial two frames to notice the new target; tests rely on this when they
        // check a lesson right after the call.
        Frames(2);
        return *button.GetComponent<core::widgets::ButtonLayout>();
    }

    // The addresses the game asked to open, oldest first, kept over a relaunch.
    std::vector<std::string> opened;
};

TEST_F(TutorialGame, ADialogTypesItsPhrasesAndClosesOnTheTapAfterTheLast) {
    auto model = Ftue().Resolve<game::tutorial::dialog::IDialogFactory>().Create("ftue_start", true);
    bool closed = false;
    engine::Owner step;
    model->OnDispose().Subscribe(step, [&] { closed = true; });
    // The first click on the model brings up the dialog; later taps go to the view.
    model->OnClick();
    Frames(1);
    DialogView* view = ShownDialog();
    ASSERT_NE(view, nullptr);
    const std::string first = view->Phrase();
    ASSERT_EQ(first.size(), 61U);  // 1.83 s of typing

    Seconds(0.9);
    // 61 characters in 1.83 s is 0.03 s a character, so about 30 are visible after 0.9 s. The
    // range allows for the frame already stepped and for rounding.
    const int shown = view->Label()->VisibleCharacters();
    EXPECT_GE(shown, 28);
    EXPECT_LE(shown, 31);
    view->OnButtonClick();  // shows the phrase whole, and stays on it
    // -1 stands for no limit: the whole phrase is visible.
    EXPECT_EQ(view->Label()->VisibleCharacters(), -1);
    EXPECT_EQ(view->Phrase(), first);

    // With the phrase already whole, the tap moves on to the next one. Its colour markup stays in
    // the text that Phrase() returns.
    view->OnButtonClick();
    EXPECT_NE(view->Phrase().find("<color=#C0395E>vines</color>"), std::string::npos);
    // Longer than the phrase takes to type. Typing ends by itself, but the dialog stays until it
    // is tapped.
    Seconds(3);
    EXPECT_FALSE(view->Typing());
    EXPECT_FALSE(closed);
    view->OnButtonClick();
    // OnDispose is raised within the tap, while the view leaves the scene a frame later.
    EXPECT_TRUE(closed);
    Frames(1);
    EXPECT_EQ(ShownDialog(), nullptr);
    // The presenter has to go together with the view, or the factory would gather one for each
    // dialog shown.
    EXPECT_EQ(Interface().GetContainer()->Resolve<screens::dialog::DialogFactory>().LivePresenters(), 0U);
}

TEST_F(TutorialGame, TypingCountsCharactersNotBytes) {
    game::tutorial::dialog::DialogsConfigSO config;
    auto* panel = game->GetEngine().Services().assets.Load<engine::SceneTemplate>("Templates/Dialog/Dialog");
    config.SetDialogs({{"accents", {"Caf\xC3\xA9 \xC3\xA0 c\xC3\xB4t\xC3\xA9"}}}, glm::vec4(1.0F),
                      panel);  // 10 characters
    engine::Container& ui = *Interface().GetContainer();
    // A factory of the test's own, fed with the local configuration but drawing into the real
    // dialogs layout, so ShownDialog finds its view. It is declared after `config` and therefore
    // destroyed before it.
    screens::dialog::DialogFactory factory(ui.Resolve<core::layouts::ILayoutBuilderService>(),
                                           *Interface().Find("Dialogs")->GetComponent<core::layouts::Layout>(), config);
    auto model = factory.Create("accents", true);
    model->OnClick();
    DialogView* view = ShownDialog();
    ASSERT_NE(view, nullptr);
    // At 0.03 s a character the phrase's 11 characters take 0.33 s. After 16 frames (0.267 s) it
    // is still typing, and 4 frames later (0.333 s) it is done; counting its 15 bytes would take
    // 0.45 s.
    Seconds(0.27);
    EXPECT_TRUE(view->Typing());
    Seconds(0.07);
    EXPECT_FALSE(view->Typing());  // 0.30 s, where 14 bytes would take 0.42 s
    // The only phrase is fully typed, so a single tap closes the dialog while the local factory
    // still exists.
    view->OnButtonClick();
}

TEST_F(TutorialGame, AFingerWhoseTargetGoesUnfocusesFreesTheCameraAndWaitsForTheKeyAgain) {
    auto scenario = Ftue().GetScenarioFactory().Create("scenario/finger");
    scenario->Add().ActionFocusFinger("test_target");
    // Goes in ahead of the queue, so the lesson runs now instead of behind those of the game.
    Ftue().GetForceInserterScenario().InsertToFirst(scenario);
    core::widgets::ButtonLayout& first = FocusButton("test_target");
    auto& view = Ftue().Resolve<game::tutorial::highlight::HighlightView>();
    auto& camera = Project().Resolve<core::camera::CameraService>();
    Frames(3);
    ASSERT_TRUE(view.Bound());
    // While the finger holds a target, the camera does not listen to input.
    EXPECT_FALSE(camera.Subscribed());

    // The target goes without having been tapped, which must not count as doing the step: the
    // highlight lets go, the camera listens again and the lesson stays open.
    first.Object().Destroy();
    Frames(3);
    EXPECT_FALSE(view.Bound());
    EXPECT_TRUE(camera.Subscribed());
    EXPECT_FALSE(scenario->IsCompleted);

    // Another object under the same key is taken up, since the step waits for a key and not for
    // one particular object.
    core::widgets::ButtonLayout& second = FocusButton("test_target");
    Frames(1);
    EXPECT_TRUE(view.Bound());
    // The tap completes the lesson and releases highlight and camera in the same call, with no
    // frame in between.
    second.TryInvoke();
    EXPECT_TRUE(scenario->IsCompleted);
    EXPECT_FALSE(view.Bound());
    EXPECT_TRUE(camera.Subscribed());
    second.Object().Destroy();
    Frames(2);
}

TEST_F(TutorialGame, AWaitForFocusStepMovesOnOnceSomeObjectHoldsTheKey) {
    auto scenario = Ftue().GetScenarioFactory().Create("scenario/wait");
    // The wait and the event are chained in one step, so the event is sent only once the wait is
    // over.
    scenario->Add().WaitForFocusAppear("late_key").ActionAnalytic("late_seen");
    Ftue().GetForceInserterScenario().InsertToFirst(scenario);
    Frames(5);
    EXPECT_FALSE(scenario->IsCompleted);
    core::widgets::ButtonLayout& late = FocusButton("late_key");
    EXPECT_TRUE(scenario->IsCompleted);
    const std::vector<std::string> events = Events();
    // Exactly one, so the frames stepped while waiting and after the key appeared do not repeat
    // the event.
    EXPECT_EQ(std::count(events.begin(), events.end(), "late_seen"), 1);
    late.Object().Destroy();
    Frames(1);
}

/// An agent that sleeps when told.
class Sleeper : public game::transport::ISleepable {
public:
    game::transport::SleepingComponent& GetSleepingComponent() override { return sleeping; }
    // Held by value, so two sleepers fall asleep independently of each other.
    game::transport::SleepingComponent sleeping{true, nullptr, 1.0F};
};

TEST_F(TutorialGame, ASleepLessonIsBuiltOnceWhileItWaitsAndAgentsOfOneKeyShareItsCount) {
    auto& registry = Ftue().Resolve<game::tutorial::highlight::ContainerHighlighterObjects>();
    auto* truck = dynamic_cast<game::tutorial::highlight::FocusObject*>(registry.Find("ftue_sleeping_truck"));
    ASSERT_NE(truck, nullptr);
    // Builds a lesson service for one agent. Both services below get the same key and the same
    // target of 1, which makes them share a count while each has an agent of its own.
    auto lessonOf = [&](Sleeper& agent) {
        return std::make_unique<game::tutorial::sleep::FtueSleepTransportService>(
            Ftue(), agent, "test_sleep", 1, Project().Resolve<core::storage::IDataStorageService>(), *truck,
            Project().Resolve<game::conditions::UnitLogicFactory>());
    };
    Sleeper first;
    Sleeper second;
    auto firstLessons = lessonOf(first);
    auto secondLessons = lessonOf(second);
    first.sleeping.PutToSleep();
    // Holds a share of the lesson, because the service drops its own pointer on completion and the
    // test still asks the lesson whether it is completed.
    std::shared_ptr<game::tutorial::Scenario> lesson = firstLessons->CurrentScenario;
    ASSERT_NE(lesson, nullptr);
    // A second tick while asleep must return the same lesson, and the library must still hold one
    // scenario, not two.
    first.sleeping.UpdateTime(1);  // asleep on the next tick too, while the lesson waits
    EXPECT_EQ(firstLessons->CurrentScenario, lesson);
    EXPECT_EQ(Ftue().Resolve<game::tutorial::ScenarioLibrary>().GetScenarios().Count(), 1U);

    // The lesson talks in two phrases. Of the two taps in each round, the first shows the phrase
    // whole and the second moves on.
    for (const char* words : {"has fallen", "to wake him up"}) {
        Frames(2);
        DialogView* dialog = ShownDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(dialog->Phrase().find(words), std::string::npos);
        dialog->OnButtonClick();
        dialog->OnButtonClick();
    }
    Frames(1);
    ASSERT_TRUE(Ftue().Resolve<game::tutorial::highlight::HighlightView>().Bound());
    // Waking the truck by a tap ends the lesson, raises the count from 0 to 1 and saves it under
    // the key with the index 0.
    truck->Click();
    EXPECT_TRUE(lesson->IsCompleted);
    EXPECT_EQ(firstLessons->CurrentScenario, nullptr);
    EXPECT_EQ(firstLessons->CountShowedScenario(), 1);
    EXPECT_TRUE(preferences.HasKey("scenario/test_sleep/0"));

    // The second agent never had a lesson, yet gets none: one lesson shown under the key already
    // meets the target of 1.
    second.sleeping.PutToSleep();  // the shared count is at its target
    EXPECT_EQ(secondLessons->CurrentScenario, nullptr);
    Frames(2);
}

/// A small lesson of our own, written as configuration: it waits for money, talks, points at a button and reports.
constexpr const char* Lesson = R"({
  "scenarios": [
    {
      "name": "TestLesson",
      "skip": [{"type": "PrestigeOverCondition", "level": 0}],
      "triggers": [{"type": "ResourceCondition", "resource": "resources/soft", "value": 5000}],
      "steps": [
        {"type": "CloseWindowsStep"},
        {"type": "DialogStep", "key": "ftue_truck", "mode": 1},
        {"type": "FingerStep", "key": "ftue_facilities"},
        {"type": "EventStep", "label": "test_lesson"},
        {"type": "BackupStep"},
        {"type": "WaitWindowCloseStep"}
      ]
    },
    {"name": "TeachingOnly", "mode": 1, "steps": [{"type": "EventStep", "label": "test_teaching"}]}
  ]
})";

TEST_F(TutorialGame, AConfiguredLessonRunsByTouchAndSkipsItsTeachingWithTheTutorialOff) {
    game::tutorial::config::ScenarioBlockConfig block;
    // The engine's type registry lets the reader turn each "type" in the text into a condition or
    // step object.
    engine::json::Read(Lesson, block, {.strict = true, .types = &game->GetEngine().Services().types, .source = "test"});
    auto& library = Ftue().Resolve<game::tutorial::ScenarioLibrary>();

    // Off: the teaching lesson is left out, and so is the dialog of the other.
    game::tutorial::config::ConfiguredScenarioBlock(library, Ftue().GetScenarioFactory(), block, {Ftue(), false})
        .Initialize();
    ASSERT_EQ(library.GetScenarios().Count(), 1U);
    // Removes the lesson built with the tutorial off; otherwise it would stand at index 0 below
    // and run in place of the full one.
    library.GetScenarios().Dequeue();

    game::tutorial::config::ConfiguredScenarioBlock(library, Ftue().GetScenarioFactory(), block, {Ftue(), true})
        .Initialize();
    // A shared pointer keeps the lesson readable after the library lets go of it. TeachingOnly,
    // added this time, queues behind it.
    std::shared_ptr<game::tutorial::Scenario> lesson = library.GetScenarios()[0];
    Frames(10);
    EXPECT_FALSE(lesson->IsCompleted);  // parked for want of money

    // Brings the balance to at least the 5000 the trigger asks for, which lets the lesson start.
    Project().Resolve<game::wallet::PlayerResourcesModel>().Add("resources/soft", 5000, "unknown", "unknown");
    Frames(3);
    DialogView* dialog = ShownDialog();
    ASSERT_NE(dialog, nullptr);
    // The first tap shows the phrase whole, the second closes the dialog and lets the finger step
    // begin.
    dialog->OnButtonClick();
    dialog->OnButtonClick();
    Frames(2);
    auto& registry = Ftue().Resolve<game::tutorial::highlight::ContainerHighlighterObjects>();
    auto& facilities = *registry.Get("ftue_facilities").Object().GetComponent<core::widgets::ButtonLayout>();
    ASSERT_TRUE(Ftue().Resolve<game::tutorial::highlight::HighlightView>().Bound());
    facilities.TryInvoke();  // opens the shop, and the lesson moves on to wait for a window's close
    // The backup step stands before the last step, so the lesson is already saved while it is
    // still waiting for the window to close.
    EXPECT_TRUE(preferences.HasKey("scenario/TestLesson"));
    const std::vector<std::string> events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "test_lesson"), 1);
    EXPECT_FALSE(lesson->IsCompleted);
    // Closing the shop is what the last step waits for, and the lesson completes inside this call.
    Ftue().Resolve<game::tutorial::ITutorialWindows>().CloseAllWindowsOnLayer(0);
    EXPECT_TRUE(lesson->IsCompleted);
    Frames(5);
}

// With the tutorial off the game keeps the lessons that drive it: the first field is bought at once, no dialog is
// shown, and the orders stage opens only after the first collected bush, since the truck's lesson waits for it.
TEST_F(TutorialGame, WithTheTutorialOffTheGameBuysTheFieldAndOpensOrdersAfterOneBush) {
    // Builds the four shipped blocks as the game has them with the tutorial off, in a fixed order,
    // since the list of keys expected below depends on it.
    auto& library = Ftue().Resolve<game::tutorial::ScenarioLibrary>();
    for (const char* path : {"Configs/Tutorial/ScenarioBlockMain", "Configs/Tutorial/ScenarioBlockOrder",
                             "Configs/Tutorial/ScenarioBlockPrestige", "Configs/Tutorial/ScenarioBlockWinery"}) {
        auto* block = game->GetEngine().Services().assets.Load<game::tutorial::config::ScenarioBlockConfig>(path);
        ASSERT_NE(block, nullptr) << path;
        game::tutorial::config::ConfiguredScenarioBlock(library, Ftue().GetScenarioFactory(), *block, {Ftue(), false})
            .Initialize();
    }
    std::vector<std::string> keys;
    for (std::size_t index = 0; index < library.GetScenarios().Count(); ++index) {
        keys.push_back(library.GetScenarios()[index]->GetKey());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"scenario/AutoBuyField", "scenario/FtueTruck", "scenario/FtueOrderStart",
                                              "scenario/FtueOrderReward", "scenario/FtueShowOrderWineglassOrCheese"}));

    auto fields = [this] {
        // Reads the stored data anew at each call; with no data stored yet, the number of fields
        // is 0.
        auto data =
            Project().Resolve<core::storage::IDataStorageService>().GetData<game::vineyard::FieldsData>("FieldsData");
        return data ? data->FieldsBought : 0;
    };
    auto& stage = Project()
                      .Resolve<game::parameters::GlobalParameters>()
                      .GetParameter<game::parameters::FtueOrdersStageStarted>();
    // Compared as a difference, so the check holds whatever number of fields the save starts with.
    const int before = fields();
    Frames(30);
    EXPECT_EQ(fields(), before + 1);
    EXPECT_FALSE(stage.GetValue());
    Project().Resolve<game::wallet::PlayerResourcesModel>().Add("resources/soft", 1e6, "unknown", "unknown");
    Frames(30);
    EXPECT_FALSE(stage.GetValue());  // money alone does not start the truck's lesson

    // One collected bush is reported straight to the achievements channel, without playing the
    // harvest.
    Project().Resolve<game::quests::IAchievementsChannel>().AddOne("collected_bushes");
    Frames(30);
    EXPECT_TRUE(stage.GetValue());
    EXPECT_EQ(ShownDialog(), nullptr);
    const std::vector<std::string> events = Events();
    // None of the events recorded so far may begin with "ftue", since the lessons that stay on
    // must not report as teaching.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("ftue"); }),
              0);
    // The order reward's lesson is parked for its counter, and the cheese lesson waits behind it.
    EXPECT_EQ(library.GetScenarios().Count(), 1U);
}

// The first manager's lessons give what opening the free chest and unlocking Luigi take, and never take anything:
// a free opening, one ticket and two cards are added only to a player who lacks them.
TEST_F(TutorialGame, TheManagerLessonsGiveAFreeOpeningATicketAndCardsOnlyToWhoLacksThem) {
    auto& wallet = Project().Resolve<game::wallet::PlayerResourcesModel>();
    auto& free =
        Project().Resolve<game::parameters::GlobalParameters>().GetParameter<game::parameters::FreeLootboxesAmount>();
    auto amount = [&wallet](const char* id) { return wallet.GetSlotData(id).Value(); };
    // The first row lacks everything: 0 openings, 0 tickets and 1 card become 1, 1 and 3. The
    // second row has enough, and 3, 2 and 2 stay as they are.
    const struct {
        int free;
        double tickets, cards;
        int freeAfter;
        double ticketsAfter, cardsAfter;
    } cases[] = {{0, 0, 1, 1, 1, 3}, {3, 2, 2, 3, 2, 2}};
    int run = 0;
    for (const auto& test : cases) {
        free.SetValue(test.free);
        // Adds the difference to reach the wanted start, which may be negative: the first round
        // leaves 3 cards and the second wants 2, so -1 is added.
        wallet.Add("resources/tickets", test.tickets - amount("resources/tickets"), "unknown", "unknown");
        wallet.Add("resources/press01_manager_cards", test.cards - amount("resources/press01_manager_cards"), "unknown",
                   "unknown");
        game::tutorial::config::ScenarioBlockConfig block;
        // Numbers the lessons Gifts0 and Gifts1, so that the two rounds do not share a scenario
        // key.
        engine::json::Read(R"({"scenarios":[{"name":"Gifts)" + std::to_string(run++) +
                               R"(","steps":[{"type":"FreeLootboxStep"},{"type":"AdvertTicketStep"},)"
                               R"({"type":"ManagerCardsStep"}]}]})",
                           block, {.strict = true, .types = &game->GetEngine().Services().types, .source = "test"});
        auto& library = Ftue().Resolve<game::tutorial::ScenarioLibrary>();
        game::tutorial::config::ConfiguredScenarioBlock(library, Ftue().GetScenarioFactory(), block, {Ftue(), true})
            .Initialize();
        Frames(3);
        EXPECT_EQ(free.GetValue(), test.freeAfter);
        EXPECT_EQ(amount("resources/tickets"), test.ticketsAfter);
        EXPECT_EQ(amount("resources/press01_manager_cards"), test.cardsAfter);
    }
}

int LitStars(screens::rating::RateUsLayout& popup) {
    const std::vector<screens::rating::StarLayout*> stars = popup.Stars();
    return static_cast<int>(std::count_if(stars.begin(), stars.end(), [](auto* star) { return star->Lit(); }));
}

TEST_F(TutorialGame, AtRevenueLevelTwentyFiveTheRatingPopupAsksOncePaysOnceOpensTheStorePageAndCloses) {
    // Revenue level 25 is written into the save first, and the relaunch then reads it as progress
    // already made.
    preferences.SetString("press_production_1",
                          R"({"CurrentLevel":1,"UpgradeRevenueLevel":25,"UpgradeSpeedLevel":1,"IsUnlocked":true})");
    Relaunch(0);
    // Steps one frame at a time, for at most 600 (10 s), so the timings below are counted from the
    // popup's first frame and not from some point after it.
    for (int frame = 0; frame < 600 && !RatingPopup(); ++frame) {
        Frames(1);
    }
    screens::rating::RateUsLayout* popup = RatingPopup();
    ASSERT_NE(popup, nullptr);
    Frames(1);
    ASSERT_EQ(popup->Stars().size(), 5U);
    EXPECT_EQ(LitStars(*popup), 4);
    std::vector<std::string> events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "ftue_rate"), 1);
    // Saved as soon as the popup has been shown, before any answer, so closing the game without
    // rating does not bring the question back.
    EXPECT_TRUE(preferences.HasKey("ftue_rate"));
    Seconds(0.75);  // the finger reaches the fifth star
    EXPECT_EQ(LitStars(*popup), 5);
    // The finger moves on and the fifth star goes out again: the demonstration lights it without
    // rating anything.
    Seconds(0.7);
    EXPECT_EQ(LitStars(*popup), 4);

    // Without a store address nothing is opened, and a second star pays nothing more.
    {
        // A second service on the same popup, limited to this block. It keeps its own note of
        // having paid, so the game's service still pays in full afterwards.
        screens::rating::RateUsService bare(*popup, Project().Resolve<game::effects::IVFXService>(),
                                            Project().Resolve<game::wallet::PlayerResourcesModel>(), "", seams.openUrl,
                                            nullptr);
        const double before = Soft();
        bare.OnStarClicked();
        bare.OnStarClickedWithoutOpenSite();
        // Two clicks but one payment of 1337, whichever of the two handlers comes second.
        EXPECT_DOUBLE_EQ(Soft(), before + 1337);
        EXPECT_TRUE(opened.empty());
    }

    // The fifth star pays, opens the store page and closes the popup, in that order.
    const double before = Soft();
    double heldAtClose = 0;
    engine::Owner closing;
    // Notes the balance at the moment the window reports closing. Finding the 1337 already in it
    // proves that the payment came before the close; the final balance alone could not show the
    // order.
    RatingWindow()->OnClose.Subscribe(closing, [&] { heldAtClose = Soft(); });
    // Index 4 is the fifth star. Payment, address and close all happen within the tap; only the
    // layout's removal is given two frames.
    popup->Stars()[4]->StarButton()->TryInvoke();
    EXPECT_DOUBLE_EQ(Soft(), before + 1337);
    EXPECT_DOUBLE_EQ(heldAtClose, before + 1337);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.vendange.game"}));
    Frames(2);
    EXPECT_EQ(RatingPopup(), nullptr);
    Relaunch();
    EXPECT_EQ(RatingPopup(), nullptr);
    events = Events();
    // Events are counted from the latest launch, so 0 means that the saved key kept the popup from
    // being asked for again.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ftue_rate"), 0);
}

}  // namespace
