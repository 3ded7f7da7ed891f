/*
 * Checks the tutorial's container as a child of a project container: the order in which forced
 * scenarios are queued, the sharing of one events object, and the creator and trackers its
 * scenario factory works with. The fixture starts the child first and then publishes it through
 * the project.
 */
#include <gtest/gtest.h>

#include "core/startup/ICreator.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/ScenarioFactory.h"
#include "game/tutorial/ScenarioLibrary.h"

namespace {

using game::tutorial::FTUEContainer;
using game::tutorial::Scenario;
using game::tutorial::ScenarioLibrary;

/// A scenario handle told apart by what owns it; the queue never looks inside a scenario.
std::shared_ptr<Scenario> Handle(const std::shared_ptr<int>& owner) {
    // The aliasing constructor shares the owner's control block but stores a null pointer. The
    // handle can be queued and compared by owner, yet must not be dereferenced.
    return std::shared_ptr<Scenario>(owner, nullptr);
}
// Compares control blocks, since get() is null for all these handles and would make them look
// equal. Two pointers share an owner when neither orders before the other.
bool SameOwner(const std::shared_ptr<Scenario>& a, const std::shared_ptr<int>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

struct TutorialScope : ::testing::Test {
    // Declared before the project container and so destroyed after it, as the binding below refers
    // to this object.
    game::quests::TrackerProvider trackers{{}};
    engine::Container project;
    FTUEContainer* ftue = nullptr;

    TutorialScope() {
        ftue =
            &project.CreateChild<FTUEContainer>(engine::ContainerOptions{.name = "FTUEContainer", .ignoreEager = true});
        game::tutorial::FTUEInstaller installer;
        ftue->Install(installer);
        ftue->Start();
        project.Bind<FTUEContainer>().FromInstance(*ftue);
        project.Bind<game::quests::ITrackerProvider>().FromInstance(trackers);
        project.Start();
    }
};

TEST_F(TutorialScope, AForcedScenarioGoesToTheHeadOfTheQueueTheLatestFirst) {
    auto queued = std::make_shared<int>(1);
    auto early = std::make_shared<int>(2);
    auto late = std::make_shared<int>(3);
    ScenarioLibrary& library = ftue->Resolve<ScenarioLibrary>();
    library.Append(Handle(queued));

    // Two insertions at the head reverse their order: the queue goes from queued to early, queued
    // and then to late, early, queued.
    ftue->GetForceInserterScenario().InsertToFirst(Handle(early));
    ftue->GetForceInserterScenario().InsertToFirst(Handle(late));
    ASSERT_EQ(library.GetScenarios().Count(), 3U);
    EXPECT_TRUE(SameOwner(library.Dequeue(), late));
    EXPECT_TRUE(SameOwner(library.Dequeue(), early));
    EXPECT_TRUE(SameOwner(library.Dequeue(), queued));
}

TEST_F(TutorialScope, HoldsOneEventsObjectAndACreatorOverItself) {
    int fields = 0;
    engine::Owner fieldsStart;
    ftue->GetFtueEvents().OnBuyField.Subscribe(fieldsStart, [&] { ++fields; });
    // Raised through the project's binding but heard through ftue, so a count of 1 proves that
    // both lead to the same events object.
    project.Resolve<FTUEContainer>().GetFtueEvents().BuyField();
    EXPECT_EQ(fields, 1);
    EXPECT_EQ(&ftue->Resolve<core::startup::ICreator>().GetContainer(), ftue);
    // The creator is bound in the child alone, so the project does not offer it.
    EXPECT_FALSE(project.HasBinding<core::startup::ICreator>());
    // Scenarios are made over the tutorial's own creator and the shared trackers.
    game::tutorial::ScenarioFactory& scenarios = ftue->GetScenarioFactory();
    EXPECT_EQ(&scenarios.Creator().GetContainer(), ftue);
    EXPECT_EQ(&scenarios.TrackerProvider(), &trackers);
}

}  // namespace
