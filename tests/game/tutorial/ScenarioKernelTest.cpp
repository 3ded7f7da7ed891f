/*
 * Runs tutorial scenarios frame by frame through their queue, their steps and their saved marks. A
 * Launch wires the real factory, library and runner to test doubles for the clock and storage, and
 * Gate steps write to a Journal whose lines the tests compare. The tests append scenarios, call
 * Run on the runner and then advance frames, opening gates by hand. Restart builds a second Launch
 * over the same preferences, which is how saved progress is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/conditions/DirectLogic.h"
#include "game/quests/AchievementTrackerFactory.h"
#include "game/quests/AchievementsContainer.h"
#include "game/quests/TrackerProvider.h"
#include "game/tutorial/Scenario.h"
#include "game/tutorial/ScenarioFactory.h"
#include "game/tutorial/ScenarioLibrary.h"
#include "game/tutorial/ScriptRunner.h"
#include "support/RecordStore.h"
#include "support/Runtime.h"

namespace game::tutorial {
namespace {

using core::conditions::DirectLogic;

/// What the steps of the test's scenarios did, in order.
struct Journal {
    std::vector<std::string> lines;
};

/// A step that notes its start and waits until the test opens it; it notes its completion and its clean-up too.
class Gate : public ScenarioComponent {
public:
    ENGINE_INJECT(Gate(std::string name, Journal& journal)) : _name(std::move(name)), _journal(journal) {}
    // Lets a test finish the step from outside. Whatever follows in the scenario runs inside this
    // call, up to the next step that waits.
    void Open() { Complete(); }

protected:
    void OnExecute() override { _journal.lines.push_back(_name); }
    void OnComplete() override { _journal.lines.push_back(_name + " done"); }
    void OnDispose() override { _journal.lines.push_back(_name + " clean"); }

private:
    std::string _name;
    Journal& _journal;
};

/// One launch of the tutorial's kernel over preferences that outlive it: the counters of play with their trackers,
/// the record store, routines, and a scope whose creator builds the steps.
struct Launch {
    explicit Launch(engine::MemoryPreferences& preferences)
        : runtime(clock, testing_support::Runtime::Quiet()),
          records(preferences, runtime.diagnostics),
          caretaker(records.store, slots) {
        // The bindings go in before the scope starts. The journal bound here is the one that gates
        // receive when the creator builds them.
        scope.Bind<core::storage::IDataStorageService>().FromInstance(records.store);
        scope.Bind<Journal>().FromInstance(journal);
        scope.Start();
        // The order follows the dependencies: the trackers take a plain pointer to the achievement
        // factory, and the scenario factory takes a reference to the trackers.
        achievements = std::make_unique<quests::AchievementTrackerFactory>(creator, slots);
        trackers =
            std::make_unique<quests::TrackerProvider>(std::vector<quests::TrackerFactoryBase*>{achievements.get()});
        factory = std::make_unique<ScenarioFactory>(creator, *trackers);
        runner = std::make_unique<ScriptRunner>(library.GetScenarios(), runtime.runner);
    }

    // The key also names the scenario's saved record, so appending the same key after a restart
    // meets the mark of the earlier launch.
    std::shared_ptr<Scenario> Append(const std::string& key) {
        std::shared_ptr<Scenario> scenario = factory->Create(key);
        library.Append(scenario);
        return scenario;
    }
    std::shared_ptr<Gate> AddGate(Scenario& scenario, const std::string& name) {
        std::shared_ptr<Gate> gate;
        // Create fills the pointer passed in. Only the name is given here, and the journal comes
        // from the scope.
        scenario.Add().Create<Gate>(gate, name);
        return gate;
    }
    void Frames(int count) { runtime.Frames(count); }

    // The order of the members matters. The runtime takes the clock, the records take the
    // runtime's diagnostics, and the caretaker takes both the record store and the slots, so these
    // must be built first. Destruction runs backwards and lets the runner go before the library
    // whose queue it was given.
    testing_support::ManualClock clock;
    testing_support::Runtime runtime;
    testing_support::RecordStore records;
    quests::AchievementsContainer slots;
    quests::AchievementsContainerCaretaker caretaker;
    Journal journal;
    engine::Container scope;
    core::startup::CreatorInDiContainer creator{scope};
    std::unique_ptr<quests::AchievementTrackerFactory> achievements;
    std::unique_ptr<quests::TrackerProvider> trackers;
    std::unique_ptr<ScenarioFactory> factory;
    ScenarioLibrary library;
    std::unique_ptr<ScriptRunner> runner;
};

struct ScenarioKernel : ::testing::Test {
    // Declared before the launch, so it outlives it and carries the saved records from one launch
    // to the next.
    engine::MemoryPreferences preferences;
    std::unique_ptr<Launch> game = std::make_unique<Launch>(preferences);

    void Restart() {
        // The old launch is destroyed before the new one is built. Assignment alone would
        // construct the new one first, and two launches would share the preferences for a while.
        game.reset();
        game = std::make_unique<Launch>(preferences);
    }
    std::vector<std::string>& Lines() { return game->journal.lines; }
};

TEST_F(ScenarioKernel, ScenariosRunOneAtATimeInQueueOrderAndEachTakenCostsAFrame) {
    auto first = game->Append("scenario/first");
    auto gate = game->AddGate(*first, "a");
    game->AddGate(*game->Append("scenario/second"), "b");
    game->runner->Run();
    EXPECT_TRUE(Lines().empty());  // taken now, run on the next frame

    game->Frames(1);
    ASSERT_EQ(Lines(), (std::vector<std::string>{"a"}));
    // Several idle frames show that waiting is a matter of the open gate and not of time.
    game->Frames(5);
    EXPECT_EQ(Lines().size(), 1U);  // the second waits for the first

    gate->Open();
    EXPECT_TRUE(first->IsCompleted);  // its own backup step ran inside the open
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "a done", "a clean"}));
    game->Frames(1);  // the runner sees the completion
    EXPECT_EQ(Lines().size(), 3U);
    game->Frames(1);  // the second is taken and, a frame on, runs
    EXPECT_EQ(Lines().back(), "b");
}

TEST_F(ScenarioKernel, AStepsCleanUpRunsAfterTheNextStepStartedAndASecondCompleteIsHarmless) {
    auto scenario = game->Append("scenario/steps");
    auto a = game->AddGate(*scenario, "a");
    auto b = game->AddGate(*scenario, "b");
    game->runner->Run();
    game->Frames(1);

    a->Open();
    a->Open();  // a window closed by the next step reports again
    // Step b starts inside the completion of a, so its line comes before the clean-up of a. The
    // second Open adds no line.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a", "a done", "b", "a clean"}));
    b->Open();
    EXPECT_TRUE(scenario->IsCompleted);
}

TEST_F(ScenarioKernel, AParkedScenarioBlocksTheMainQueueUntilItIsAvailable) {
    auto waits = std::make_shared<DirectLogic>(false);
    auto parked = game->Append("scenario/a");
    parked->AddUnitLogicTrigger(waits);
    game->AddGate(*parked, "a");
    game->AddGate(*game->Append("scenario/b"), "b");
    game->runner->Run();

    // Far more frames than two scenarios need to start, so an empty journal means blocked and not
    // merely late.
    game->Frames(10);
    EXPECT_EQ(game->runner->Parked().Count(), 1U);  // a is parked, and b, though available, waits behind it
    EXPECT_TRUE(Lines().empty());

    waits->SetValue(true);
    game->Frames(3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a"}));
}

TEST_F(ScenarioKernel, ADoneMarkDropsTheScenarioOnLaterLaunchesEvenFromAMiddleBackup) {
    auto scenario = game->Append("scenario/cellar");
    auto buy = game->AddGate(*scenario, "buy");
    // Placed between the gates, this step saves the done mark once buy is complete, although
    // camera has yet to run. It writes no journal line of its own.
    scenario->Add().Backup();
    game->AddGate(*scenario, "camera");
    game->runner->Run();
    game->Frames(1);
    // One call completes buy, passes the backup and starts camera, which is why the clean-up of
    // buy is the last line.
    buy->Open();
    EXPECT_FALSE(scenario->CanBeSkipped);  // the live scenario runs on
    EXPECT_EQ(Lines(), (std::vector<std::string>{"buy", "buy done", "camera", "buy clean"}));

    Restart();  // closed before the camera step ended
    auto again = game->Append("scenario/cellar");
    game->AddGate(*again, "buy");
    // The saved mark is already known before the runner starts, and the runner then drops the
    // scenario without starting its gate.
    EXPECT_TRUE(again->CanBeSkipped);
    game->AddGate(*game->Append("scenario/next"), "next");
    game->runner->Run();
    game->Frames(3);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"next"}));
}

TEST_F(ScenarioKernel, AScenarioWithoutStepsMarksItselfDoneAtOnce) {
    auto empty = game->Append("scenario/empty");
    game->runner->Run();
    game->Frames(1);
    EXPECT_TRUE(empty->IsCompleted);
    // Read back from the store under the scenario's key: the mark is saved even though no step was
    // added.
    EXPECT_TRUE(game->records.store.GetData<ScenarioData>("scenario/empty")->CanBeSkipped);
}

TEST_F(ScenarioKernel, SkipConditionsDropAScenarioOnlyWhenAllHoldAndAParkedOneOnlyOnceAvailable) {
    auto truckBought = std::make_shared<DirectLogic>(true);
    auto other = std::make_shared<DirectLogic>(false);
    auto money = std::make_shared<DirectLogic>(false);
    auto truck = game->Append("scenario/truck");
    truck->AddSkipLogic(truckBought);
    // A single condition that holds is enough to skip. Adding one that does not hold takes the
    // skip back, since all of them are needed.
    EXPECT_TRUE(truck->IsForceSkip);
    truck->AddSkipLogic(other);
    EXPECT_FALSE(truck->IsForceSkip);
    // Money is false, so the scenario is parked at the head of the queue and keeps the scenario
    // after it waiting.
    truck->AddUnitLogicTrigger(money);
    game->AddGate(*truck, "truck");
    game->AddGate(*game->Append("scenario/after"), "after");
    game->runner->Run();
    game->Frames(3);

    other->SetValue(true);  // now skipped, but still parked until it is available
    game->Frames(5);
    EXPECT_TRUE(Lines().empty());
    // Once available, the parked scenario is looked at again and dropped by its skip conditions:
    // its gate never starts, and the queue moves on.
    money->SetValue(true);
    game->Frames(5);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"after"}));
}

TEST_F(ScenarioKernel, AScenarioInsertedFirstRunsAfterTheRunningOne) {
    auto running = game->Append("scenario/running");
    auto gate = game->AddGate(*running, "running");
    game->AddGate(*game->Append("scenario/queued"), "queued");
    game->runner->Run();
    game->Frames(1);
    // Created straight from the factory because Append would also put it in the queue behind the
    // others.
    auto forced = game->factory->Create("forced");
    game->AddGate(*forced, "forced");
    game->library.InsertToFirst(forced);
    // The forced scenario is first in the queue, but the running one is not interrupted and still
    // waits for its gate.
    game->Frames(5);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"running"}));

    gate->Open();
    // Enough frames to notice the completion and start one more scenario. That it is the forced
    // one shows it went ahead of the one queued earlier.
    game->Frames(3);
    EXPECT_EQ(Lines().back(), "forced");
}

TEST_F(ScenarioKernel, StartConditionsAreDisposedOnCompletionAndSkipConditionsAreNot) {
    auto trigger = std::make_shared<DirectLogic>(true);
    auto skip = std::make_shared<DirectLogic>(false);
    int triggerHeard = 0;
    int skipHeard = 0;
    engine::Owner feature;
    trigger->OnChangeAvailable.Subscribe(feature, [&](bool) { ++triggerHeard; });
    skip->OnChangeAvailable.Subscribe(feature, [&](bool) { ++skipHeard; });
    auto scenario = game->Append("scenario/conditions");
    scenario->AddSkipLogic(skip);
    scenario->AddUnitLogicTrigger(trigger);
    // The trigger holds, the skip condition does not and there are no steps, so the scenario runs
    // and completes at once.
    game->runner->Run();
    game->Frames(2);
    ASSERT_TRUE(scenario->IsCompleted);

    // The trigger really changes, from true to false, yet its listener hears nothing because the
    // condition was disposed. The skip condition is set to the value it already has and is still
    // heard once, so the difference lies in the disposal.
    trigger->SetValue(false);
    skip->SetValue(false);
    EXPECT_EQ(triggerHeard, 0);
    EXPECT_EQ(skipHeard, 1);
    // The scenario remains available even though its trigger was just set to false.
    EXPECT_TRUE(scenario->Available);
}

TEST_F(ScenarioKernel, ACounterTriggerWaitsForItsGoalAndHoldsItAcrossARestart) {
    auto bushes = game->Append("scenario/truck");
    bushes->AddAchievementTrigger("collected_bushes", 1, quests::TrackRelativity::Absolute);
    EXPECT_FALSE(bushes->Available);
    // The counter goes from 0 to the goal of 1, which makes the scenario available at once, with
    // no frame in between.
    game->slots.AddAchievement("collected_bushes")->AddValue(1);
    EXPECT_TRUE(bushes->Available);

    Restart();
    // A new scenario and trigger over a new launch: the count of 1 can only come from the
    // preferences that both launches share.
    auto again = game->Append("scenario/truck");
    again->AddAchievementTrigger("collected_bushes", 1, quests::TrackRelativity::Absolute);
    EXPECT_TRUE(again->Available);  // progress restored at the target raises no goal, and still counts
}

}  // namespace
}  // namespace game::tutorial
