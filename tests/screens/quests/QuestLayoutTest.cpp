/*
 * Drives a quest row inside a real scene and container and checks what follows when its quest
 * reports that it is done: which coins burst, and that the row's life ends. A hand-driven quest
 * supplies the state event, and a recording effects service collects the key of each resource
 * whose coins burst. The recorder has to be bound before the row is injected, and the row
 * initialised before the event is raised. One engine step then runs before the results are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Json.h"
#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "screens/quests/QuestLayouts.h"

namespace screens::quests {
namespace {

using game::quests::QuestState;

/// A quest ready to be taken; the test says when it is done.
struct ReadyQuest : game::quests::IQuestController {
    // Public so that the test can raise a state by hand; State() keeps answering Completed
    // whatever is raised here.
    engine::Event<QuestState> stateChange;
    engine::Event<game::quests::ReadOnlyQuestProgress> progressChange;

    engine::Event<QuestState>& OnStateChange() override { return stateChange; }
    engine::Event<game::quests::ReadOnlyQuestProgress>& OnProgressChange() override { return progressChange; }
    // Three of three agrees with the TargetValue of 3 in the config below, so the quest already
    // reads as full.
    game::quests::ReadOnlyQuestProgress Progress() const override { return {3, 3}; }
    QuestState State() const override { return QuestState::Completed; }
    void Activate() override {}
    void TakeReward() override {}
};

/// Remembers the resources whose coins burst.
struct Bursts : game::effects::IVFXService {
    // Kept in call order with repeats, so a second burst or a burst for the wrong item makes the
    // comparison fail.
    std::vector<std::string> resources;

    engine::SceneObject* SpawnVFX(const std::string&, glm::vec3, engine::Transform*) override { return nullptr; }
    engine::SceneObject* SpawnVFX(game::effects::VFXEventType, glm::vec3, engine::Transform*) override {
        return nullptr;
    }
    void BoomCoin(const std::string& resourceId, glm::vec2) override { resources.push_back(resourceId); }
    void BoomCoin(const std::string& resourceId) override { resources.push_back(resourceId); }
    // The three BoomCoin overloads all end in the same list of keys, so the test does not depend
    // on which one the row calls.
    void BoomCoin(const core::resources::IResourceConfig& resource, glm::vec2) override {
        resources.push_back(resource.GetKey());
    }
    void DestroyVFX(const std::string&, engine::SceneObject&) override {}
    void DestroyVFX(game::effects::VFXEventType, engine::SceneObject&) override {}
    void AddLayout(const std::string&, engine::ui::RectTransform&) override {}
};

TEST(QuestLayoutTest, ADoneQuestBurstsItsFirstRewardItemIfItHasOneAndItsRowGoesEitherWay) {
    core::resources::ResourceConfig soft("resources/soft", "soft");
    core::resources::ResourceConfig gems("resources/gems", "gems");
    struct Case {
        std::vector<game::quests::RewardItem> reward;
        std::vector<std::string> bursts;
    };
    // No reward gives no burst, a single item bursts itself, and gems before soft bursts only
    // gems, because just the first item counts.
    for (const Case& c : {Case{{}, {}}, Case{{{&soft, 100}}, {"resources/soft"}},
                          Case{{{&gems, 5}, {&soft, 100}}, {"resources/gems"}}}) {
        engine::Engine engine{engine::EngineOptions{}, engine::PlatformSeams{}};
        engine::Scene& scene = engine.Services().scenes.ProjectScene();
        engine::Container container{nullptr, engine::ContainerOptions{.name = "quests", .scene = &scene}};
        Bursts bursts;
        container.Bind<game::effects::IVFXService>().FromInstance(bursts);
        game::quests::AchievementTrackingQuestConfig config;
        engine::json::Read(R"({"Metadata":{"Key":"quest/orders","Name":{"RawValue":"Complete {value} orders"}},
                               "TargetValue":3,"achievementSlotKey":"completed_orders"})",
                           config);
        // The reward items point at the resource configs declared above the loop, which therefore
        // outlive every quest config that refers to them.
        config.Metadata().RewardData.items = c.reward;
        auto quest = std::make_shared<ReadyQuest>();

        auto& row = scene.CreateObject("Row").AddComponent<QuestLayout>();
        row.Inject(container);
        row.Init(quest, config);
        // Taken before the quest is done, because the row itself may be gone after the step while
        // this shared flag can still be read.
        const std::shared_ptr<engine::Life> life = row.GetLife();
        quest->stateChange.Raise(QuestState::Done);
        engine.Step(0.0);

        EXPECT_EQ(bursts.resources, c.bursts) << c.reward.size();
        EXPECT_FALSE(life->alive) << c.reward.size();
    }
}

}  // namespace
}  // namespace screens::quests
