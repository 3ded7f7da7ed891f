/*
 * Runs quests from their configs to their rewards, over real counters and stored records. A
 * counter change moves a tracker, the tracker completes its quest, and taking the reward pays the
 * receiver and lets the pool offer another quest. Tests add configs first and then call Launch,
 * which rebuilds the quest side on the same records, so a second Launch acts as a restart. The
 * last two tests check key and title building, and a tracker that counts managers instead of a
 * counter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerModel.h"
#include "game/quests/AchievementsContainer.h"
#include "game/quests/ActiveQuestsPool.h"
#include "game/quests/GameQuestTrackers.h"
#include "game/quests/TrackerProvider.h"
#include "game/quests/TrackersInitializer.h"
#include "support/StoreFixture.h"

namespace {

using namespace game::quests;

/// Counts what it is paid.
struct Receiver : IRewardReceiver {
    // One entry per payment, so the size tells how often a reward was paid.
    std::vector<std::vector<RewardItem>> payments;
    void TakeReward(const std::vector<RewardItem>& reward) override { payments.push_back(reward); }
};

/// A counter quest as its asset says: key, category, counter, target, and how it tracks.
std::unique_ptr<AchievementTrackingQuestConfig> CounterQuest(
    const std::string& key, const std::string& category, const std::string& counter, double target, double reward = 100,
    TrackRelativity relativity = TrackRelativity::Absolute,
    ProgressUpdateMethod method = ProgressUpdateMethod::SetCurrentValue) {
    // The config is read from JSON, with the enums as numbers. Keys and names are pasted in
    // unescaped, so they must hold no quotes or backslashes. std::to_string writes six decimals,
    // so a target of 2.5 goes in as 2.500000 and finer fractions are lost.
    auto config = std::make_unique<AchievementTrackingQuestConfig>();
    engine::json::Read(R"({"Metadata":{"Key":")" + key +
                           R"(","Name":{"RawValue":"Reach {value}"},"Category":{"Name":")" + category +
                           R"("},"RewardData":{"items":[{"Value":)" + std::to_string(reward) +
                           R"(}]}},"TargetValue":)" + std::to_string(target) + R"(,"TrackRelativity":)" +
                           std::to_string(static_cast<int>(relativity)) + R"(,"UpdateMethod":)" +
                           std::to_string(static_cast<int>(method)) + R"(,"achievementSlotKey":")" + counter + R"("})",
                       *config);
    return config;
}

/// One launch of the quest side over counters: the counters and their caretaker, the tracker provider, the quest
/// library of the quests added with the start of its absolute trackers, and a pool with its factory over a
/// receiver.
struct QuestsFixture : testing_support::StoreFixture {
    // Owns the configs across launches. The library is given plain pointers to them, so they must
    // stay alive while it does.
    std::vector<std::unique_ptr<QuestConfig>> configs;
    Receiver receiver;
    std::unique_ptr<AchievementsContainer> counters;
    std::unique_ptr<AchievementsContainerCaretaker> caretaker;
    std::unique_ptr<AchievementTrackerFactory> trackers;
    std::unique_ptr<TrackerProvider> provider;
    std::unique_ptr<QuestLibrary> library;
    std::unique_ptr<TrackersInitializer> initializer;
    std::unique_ptr<QuestSelector> selector;
    std::unique_ptr<QuestFactory> factory;
    std::unique_ptr<ActiveQuestsPool> pool;

    // Takes effect at the next Launch, since the library's entries are collected there.
    void Add(std::unique_ptr<QuestConfig> config) { configs.push_back(std::move(config)); }

    /// A new launch on the same records; the pool is filled.
    void Launch() {
        // Taken down from the pool to the counters, the reverse of how they are built below,
        // because the later objects are built over the earlier ones.
        pool.reset();
        factory.reset();
        selector.reset();
        initializer.reset();
        library.reset();
        provider.reset();
        trackers.reset();
        caretaker.reset();
        counters.reset();
        Restart();
        // No object below is handed the receiver, so it can be reached only through the container.
        // It must be bound before the pool starts making quests.
        container->Bind<IRewardReceiver>().FromInstance(receiver);
        counters = std::make_unique<AchievementsContainer>();
        // Restores the counters before any tracker exists, so trackers start from the stored
        // values and not from zero.
        caretaker = std::make_unique<AchievementsContainerCaretaker>(*store, *counters);
        auto& creator = container->Resolve<core::startup::ICreator>();
        trackers = std::make_unique<AchievementTrackerFactory>(creator, *counters);
        provider = std::make_unique<TrackerProvider>(std::vector<TrackerFactoryBase*>{trackers.get()});
        std::vector<const QuestConfig*> entries;
        for (const auto& config : configs) {
            entries.push_back(config.get());
        }
        library = std::make_unique<QuestLibrary>(entries);
        // Comes before the pool, so absolute trackers already run when the first quests are made,
        // including those whose quests find no slot.
        initializer = std::make_unique<TrackersInitializer>(*library, *provider);
        selector = std::make_unique<QuestSelector>(*library, *store);
        factory = std::make_unique<QuestFactory>(creator, *provider);
        pool = std::make_unique<ActiveQuestsPool>(*selector, *factory);
        pool->Initialize();
    }

    // Sets the counter to the value and does not add to it. AddAchievement gives back the slot
    // when the key already exists.
    void Count(const std::string& counter, double value) { counters->AddAchievement(counter)->SetNewValue(value); }
    // Gives the state's stored name, or "none" when the quest has no record yet.
    std::string StoredState(const std::string& key) {
        const auto record = store->GetData<QuestModelMemento>(key);
        return record ? record->stringState : "none";
    }
    // Lists the pool slot by slot, with "-" for an empty slot.
    std::vector<std::string> PooledKeys() const {
        std::vector<std::string> keys;
        for (const auto& quest : pool->Quests()) {
            keys.push_back(quest ? quest->KeyHolder().GetKey() : "-");
        }
        return keys;
    }
    // The slot must hold a quest, since an empty one is null here. The result refers to whatever
    // quest is in the slot now, so call this again after a refill.
    IQuestController& Slot(int index) const { return pool->Quests()[static_cast<std::size_t>(index)]->Controller(); }
};

TEST_F(QuestsFixture, AQuestRunsFromActiveToDonePaysOnceAndIsNeverOfferedAgain) {
    Add(CounterQuest("quest/orders", "Orders", "completed_orders", 3));
    Launch();
    // The pool has three slots; one quest fills the first and leaves two empty.
    ASSERT_EQ(PooledKeys(), (std::vector<std::string>{"quest/orders", "-", "-"}));
    EXPECT_EQ(Slot(0).State(), QuestState::Active);
    EXPECT_EQ(StoredState("quest/orders"), "Active");
    // Asking for the reward of a quest that is still active does nothing.
    Slot(0).TakeReward();
    EXPECT_TRUE(receiver.payments.empty());

    Count("completed_orders", 3);
    EXPECT_EQ(Slot(0).State(), QuestState::Completed);
    EXPECT_EQ(StoredState("quest/orders"), "Completed");
    Launch();
    // A completed quest whose reward was not taken comes back after a restart and keeps its place
    // in the pool.
    ASSERT_EQ(PooledKeys()[0], "quest/orders");
    EXPECT_EQ(Slot(0).State(), QuestState::Completed);

    std::vector<QuestState> heard;
    Slot(0).OnStateChange().Subscribe(*pool, [&heard](QuestState state) { heard.push_back(state); });
    Slot(0).TakeReward();
    // No other quest can take the slot, so the second call reaches the same quest. It must neither
    // pay nor announce Done again.
    Slot(0).TakeReward();
    ASSERT_EQ(receiver.payments.size(), 1U);
    EXPECT_EQ(receiver.payments[0][0].Value, 100);
    EXPECT_EQ(heard, std::vector<QuestState>{QuestState::Done});
    EXPECT_EQ(StoredState("quest/orders"), "Done");

    Launch();
    EXPECT_EQ(PooledKeys(), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(QuestsFixture, AGoalAlreadyMetWhenTheQuestIsMadeIsStoredAsCompletedAndSurvivesARestart) {
    // A relative quest's tracker is made with its quest. Its stored progress is past the target, while the counter
    // it follows now reads less: the first reading after the start lowers the progress again, so only the stored
    // completion keeps the quest completed.
    Launch();
    // The record goes under "quest-tracker/" plus the quest key, where the quest made in the next
    // launch looks for its progress. The launch above only provides a store to write to.
    auto progress = std::make_shared<AchievementTrackerModelMemento>();
    progress->CurrentValue = 7;
    store->SetData<AchievementTrackerModelMemento>("quest-tracker/quest/bushes", progress,
                                                   core::storage::SaveMode::Save);
    Add(CounterQuest("quest/bushes", "Fields", "collected_bushes", 5, 100, TrackRelativity::Relative));
    Launch();
    EXPECT_EQ(Slot(0).State(), QuestState::Completed);
    EXPECT_EQ(StoredState("quest/bushes"), "Completed");
    Launch();
    EXPECT_EQ(Slot(0).State(), QuestState::Completed);
}

TEST_F(QuestsFixture, AbsoluteTrackersCountFromTheFirstStartWhetherOrNotTheirQuestIsPooled) {
    const auto increment = ProgressUpdateMethod::IncrementValue;
    // The first three quests have different categories and fill the three slots, so the two on
    // collected_bushes have to wait.
    Add(CounterQuest("quest/first", "Fields", "planted", 1));
    Add(CounterQuest("quest/orders", "Orders", "completed_orders", 1));
    Add(CounterQuest("quest/chests", "Chests", "opened_free_lootboxes", 1));
    Add(CounterQuest("quest/abs", "Fields", "collected_bushes", 5, 100, TrackRelativity::Absolute, increment));
    Add(CounterQuest("quest/rel", "Fields", "collected_bushes", 5, 100, TrackRelativity::Relative, increment));
    Launch();
    ASSERT_EQ(PooledKeys(), (std::vector<std::string>{"quest/first", "quest/orders", "quest/chests"}));
    Count("collected_bushes", 3);
    // The provider keeps one controller per tracker key, so this gives back the one already
    // running and does not start another.
    EXPECT_EQ(provider->Create(configs[3]->TrackingData())->Progress().CurrentValue(), 3)
        << "started at once, before its quest is in the pool";

    Launch();  // counted once across a restart
    // The waiting tracker had stored 3. Going from 3 to 7 adds 4 and gives 7; counting the
    // restored 3 again would give 10.
    Count("collected_bushes", 7);
    Count("planted", 1);
    // Meeting the target of 1 completes quest/first, and taking its reward frees slot 0. The next
    // pending quest in library order is quest/abs.
    Slot(0).TakeReward();
    ASSERT_EQ(PooledKeys()[0], "quest/abs");
    EXPECT_EQ(Slot(0).Progress().CurrentValue(), 7);
    EXPECT_EQ(Slot(0).State(), QuestState::Completed) << "its goal was met while it waited";
    EXPECT_EQ(StoredState("quest/abs"), "Completed");

    // Raised before the reward is taken, so quest/rel is made while the counter stands at 9. It
    // starts at 0, and the later 11 gives it 11 - 9 = 2.
    Count("collected_bushes", 9);
    Slot(0).TakeReward();
    ASSERT_EQ(PooledKeys()[0], "quest/rel");
    EXPECT_EQ(Slot(0).Progress().CurrentValue(), 0) << "a relative quest counts from when it is made";
    Count("collected_bushes", 11);
    EXPECT_EQ(Slot(0).Progress().CurrentValue(), 2);
}

TEST_F(QuestsFixture, SlotsPreferCategoriesNotInUseAndATakenQuestIsReplacedInItsOwnSlot) {
    Add(CounterQuest("quest/a1", "A", "a", 1));
    Add(CounterQuest("quest/a2", "A", "a", 2));
    Add(CounterQuest("quest/b1", "B", "b", 1));
    Add(CounterQuest("quest/c1", "C", "c", 1));
    Add(CounterQuest("quest/c2", "C", "c", 2));
    Launch();
    // quest/a2 is passed over although it comes second, because category A is already in the pool.
    EXPECT_EQ(PooledKeys(), (std::vector<std::string>{"quest/a1", "quest/b1", "quest/c1"}));

    std::vector<std::string> pooled;
    // The handler runs inside TakeReward, so it can see the stored state in the middle of the
    // exchange.
    pool->OnQuestPooled.Subscribe(*pool, [&](PooledQuest& quest) {
        pooled.push_back(quest.KeyHolder().GetKey());
        EXPECT_EQ(StoredState("quest/b1"), "Completed");  // the refill comes before the taken quest is stored done
    });
    Count("b", 1);
    Slot(1).TakeReward();
    // A, B (still in its slot) and C are in use; B has nothing left, so the first used category with a pending
    // quest gives it.
    EXPECT_EQ(pooled, std::vector<std::string>{"quest/a2"});
    // The replacement goes into slot 1, where the taken quest was; the other two stay put.
    EXPECT_EQ(PooledKeys(), (std::vector<std::string>{"quest/a1", "quest/a2", "quest/c1"}));
    EXPECT_EQ(StoredState("quest/b1"), "Done");

    // After a restart the running quests come back first, in library order, whatever slot they had.
    Launch();
    // The three running quests fill the pool, so quest/c2 still waits, and quest/b1 is left out as
    // done.
    EXPECT_EQ(PooledKeys(), (std::vector<std::string>{"quest/a1", "quest/a2", "quest/c1"}));
}

TEST(QuestKeys, AreThePathOfTheirFieldsAndTitlesFillTheirTags) {
    // The key is left empty, as GenerateKey builds it from relativity, counter and target.
    auto counter = CounterQuest("", "A", "completed_orders", 10);
    EXPECT_EQ(counter->GenerateKey(), "quest/abs/completed_orders/10");
    // Targets are written in their shortest plain form: 2.5 keeps its fraction, 10 has no trailing
    // zeros, and ten million gets no exponent. Stored records are found by these keys, so a change
    // of format would lose them.
    EXPECT_EQ(CounterQuest("", "A", "collected_bushes", 2.5)->GenerateKey(), "quest/abs/collected_bushes/2.5");
    EXPECT_EQ(CounterQuest("", "A", "x", 10000000)->GenerateKey(), "quest/abs/x/10000000");
    EXPECT_EQ(CounterQuest("quest/abs/x/1", "A", "x", 1)->TrackerKey(), "quest-tracker/quest/abs/x/1");

    TransportQuestConfig transport;
    engine::json::Read(R"({"TargetValue":4,"TransportType":3,"TrackingField":3})", transport);
    // The transport type stays a number in the key while the tracked field appears by name. With
    // no relativity in the JSON, the key says "abs".
    EXPECT_EQ(transport.GenerateKey(), "quest/abs/3/Level/4");
    ManagerLevelQuestConfig managers;
    engine::json::Read(R"({"TargetValue":2,"ManagerSection":1,"Level":5,"TrackRelativity":1})", managers);
    // Here relativity 1 gives "rel", and the section's name and the level come before the target.
    EXPECT_EQ(managers.GenerateKey(), "quest/managers/rel/Press/5/2");

    const RawText title("{value} and {value}, {none}");
    // A tag is replaced wherever it occurs, and one without a value stays as written.
    EXPECT_EQ(title.Format({{"{value}", "1.5K"}}), "1.5K and 1.5K, {none}");
}

TEST_F(QuestsFixture, AManagerQuestCountsManagersOfItsSectionsAtTheLevel) {
    game::managers::ManagersContainer managers;
    ManagerLevelTrackerFactory factory(managers, container->Resolve<core::startup::ICreator>());
    ManagerLevelQuestConfig quest;
    // The section is a set of bits: 17 is 16 + 1, so managers of type 1 and of type 16 both belong
    // to it.
    engine::json::Read(
        R"({"Metadata":{"Key":"quest/m"},"TargetValue":2,"ManagerSection":17,"Level":5,"UpdateMethod":2})", quest);
    auto config = [](int type) {
        auto made = std::make_unique<game::managers::ProductionManagerConfig>();
        engine::json::Read("{\"ManagerMetadata\":{\"Type\":" + std::to_string(type) + "}}", *made);
        return made;
    };
    // Type 3 is 2 + 1. It shares bit 1 with section 17 but also has bit 2, which lies outside, so
    // this manager must not count.
    const auto press = config(1), cellar = config(16), transport = config(2), mixed = config(3);
    std::vector<std::unique_ptr<game::managers::ManagerModel>> models;
    for (int i = 0; i < 4; ++i) {
        models.push_back(std::make_unique<game::managers::ManagerModel>());
    }
    // One manager joins before the tracker is made and three after it has started, so the count
    // must cover both those present and those who arrive later.
    managers.Add(*models[0], *press);
    auto tracker = factory.Create(quest);
    tracker->StartTracking();
    managers.Add(*models[1], *cellar);
    managers.Add(*models[2], *transport);
    managers.Add(*models[3], *mixed);
    std::vector<double> seen;
    // The two that must not count reach level 5 first and leave the progress at 0. The press and
    // cellar managers then bring it to 1 and 2.
    for (auto* model : {models[2].get(), models[3].get(), models[0].get(), models[1].get()}) {
        model->SetLevel(5);
        seen.push_back(tracker->Progress().CurrentValue());
    }
    EXPECT_EQ(seen, (std::vector<double>{0, 0, 1, 2}));
}

}  // namespace
