/*
 * Checks the named counters behind achievements: how they are made, changed, announced and kept
 * across launches. Writes go through the channel to a slot in the container, and the caretaker
 * stores the container and fills a new one from the record. The tests read the stored text
 * directly to see when a save happens, and call Launch to see what comes back.
 */
#include <gtest/gtest.h>

#include "game/quests/AchievementsChannel.h"
#include "game/quests/AchievementsContainer.h"
#include "support/StoreFixture.h"

namespace {

using game::quests::AchievementsChannel;
using game::quests::AchievementsContainer;
using game::quests::AchievementsContainerCaretaker;

/// One launch's counters: the container, its caretaker and the channel, over the fixture's store.
struct AchievementsFixture : testing_support::StoreFixture {
    std::unique_ptr<AchievementsContainer> slots;
    std::unique_ptr<AchievementsContainerCaretaker> caretaker;
    std::unique_ptr<AchievementsChannel> channel;

    AchievementsFixture() { Launch(); }

    // The channel and caretaker are built over the container, and the caretaker over the store
    // too, so they are dropped before what they use and before Restart. The caretaker is then made
    // before the channel, so the counters are restored by the time anything writes.
    void Launch() {
        channel.reset();
        caretaker.reset();
        slots.reset();
        Restart();
        slots = std::make_unique<AchievementsContainer>();
        caretaker = std::make_unique<AchievementsContainerCaretaker>(*store, *slots);
        channel = std::make_unique<AchievementsChannel>(*slots);
    }
};

TEST_F(AchievementsFixture, WritingACounterNoTrackerMadeCreatesItAndSavesEverySlotMadeSoFar) {
    slots->AddAchievement("completed_orders");
    EXPECT_EQ(Stored("AchievementsContainer"), "") << "making a slot does not save by itself";

    // One write saves the whole container, so the slot made earlier appears too, still at 0.
    channel->SetValue("plantation_level", 1);  // the tutorial's first write, before any tracker exists
    EXPECT_EQ(Stored("AchievementsContainer"),
              R"({"Slots":{"m_keys":["completed_orders","plantation_level"],"m_values":[{"Value":0},{"Value":1}]}})");

    channel->AddOne("completed_orders");
    Launch();
    ASSERT_EQ(slots->Slots().size(), 2U);
    EXPECT_EQ(slots->GetAchievement("completed_orders")->Value(), 1);
    EXPECT_EQ(channel->GetValue("plantation_level"), 1);
    // The container's lookup only looks and gives null for an unknown key, while the channel's
    // read makes the counter. The order of these checks therefore matters.
    EXPECT_EQ(slots->GetAchievement("hired_workers"), nullptr);
    EXPECT_EQ(channel->GetValue("hired_workers"), 0) << "reading an unknown counter makes it at 0";
    EXPECT_NE(slots->GetAchievement("hired_workers"), nullptr);
}

TEST_F(AchievementsFixture, OperationsAreUnboundedAndEveryWriteIsTold) {
    std::vector<double> heard;
    engine::Owner listener;
    const engine::Connection connection =
        channel->Subscribe("plantation_level", listener, [&](double value) { heard.push_back(value); });

    channel->SetValue("plantation_level", 5);
    channel->SetValue("plantation_level", 5);
    channel->SubtractValue("plantation_level", 5.5);
    channel->SubtractOne("plantation_level");
    channel->AddValue("plantation_level", 0.25);
    channel->AddOne("plantation_level");
    // Writing the same 5 again is told again. Then 5 - 5.5 = -0.5, which is not held at zero, and
    // the rest follow: -1.5, -1.25, -0.25.
    EXPECT_EQ(heard, (std::vector<double>{5, 5, -0.5, -1.5, -1.25, -0.25}));

    channel->Unsubscribe("plantation_level", connection);
    channel->AddOne("plantation_level");
    EXPECT_EQ(heard.size(), 6U);
    // The write after unsubscribing still counts and is saved: -0.25 + 1 = 0.75.
    EXPECT_NE(Stored("AchievementsContainer").find(R"("Value":0.75)"), std::string::npos);
}

TEST_F(AchievementsFixture, TheRecordIsSavedBeforeAnyTrackerHearsTheChange) {
    std::string seenByTracker;
    engine::Owner tracker;
    // Listens on the slot itself and reads the store inside the handler, so it sees what was saved
    // at the moment of the call.
    slots->AddAchievement("collected_bushes")->OnValueChange().Subscribe(tracker, [&](double) {
        seenByTracker = Stored("AchievementsContainer");
    });
    channel->AddOne("collected_bushes");
    EXPECT_NE(seenByTracker.find(R"("Value":1)"), std::string::npos);
}

TEST_F(AchievementsFixture, ADamagedRecordStartsEmptyAndKeepsCounting) {
    preferences.SetString("AchievementsContainer", R"({"Slots":{"m_keys":["a","b"],"m_values":[{"Value":3}]}})");
    Launch();
    EXPECT_TRUE(slots->Slots().empty()) << "arrays of different lengths are ignored";
    channel->AddOne("a");
    Launch();
    // The new count is 1, not 3 + 1, and the next launch can read it, so the damaged record has
    // been replaced.
    EXPECT_EQ(channel->GetValue("a"), 1);
}

}  // namespace
