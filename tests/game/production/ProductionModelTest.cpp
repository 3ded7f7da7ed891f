/*
 * Checks when a production model announces a change, what it saves, and how the registry finds and
 * sorts models. Heard subscribes to a model and gathers its announcements; a test then changes the
 * record, through the model or straight through Store, and compares. Both routes end in the same
 * record store, so a model has to react to either.
 */
#include "game/production/ProductionFixture.h"
#include "game/production/ProductionModelsContainer.h"

namespace {

using namespace game::production;
using game_testing::ProductionFixture;

/// Counts what a model announces.
struct Heard {
    engine::Owner owner;
    int updates = 0;
    int wipes = 0;
    std::vector<double> levels;
    std::vector<double> unlocked;

    // The callbacks capture this, so a Heard has to stay where it was built and must not be copied
    // or moved.
    explicit Heard(ProductionModel& model) {
        model.OnUpdateProductionData.Subscribe(owner, [this] { ++updates; });
        model.OnWipeProduction.Subscribe(owner, [this] { ++wipes; });
        model.ProductionLevelTrackable.OnValueChange().Subscribe(owner, [this](double v) { levels.push_back(v); });
        model.UnlockedTrackable.OnValueChange().Subscribe(owner, [this](double v) { unlocked.push_back(v); });
    }
};

TEST_F(ProductionFixture, TrackablesHoldTheStoredLevelsFromTheStartAndFollowEverySave) {
    Store("production_press", ProductionData(1, 7, 3, false));
    // The trackable follows UpgradeRevenueLevel, the second figure of the record, and not
    // CurrentLevel, which is 1 here.
    auto model = MakeModel(*press);
    EXPECT_EQ(model->ProductionLevelTrackable.Value(), 7) << "read at construction";
    EXPECT_EQ(model->UnlockedTrackable.Value(), 0);

    Heard heard(*model);
    Store("production_press", ProductionData(1, 7, 3, true));  // the prestige unlock writes the record itself
    EXPECT_EQ(heard.unlocked, std::vector<double>{1});
    EXPECT_EQ(heard.updates, 1);

    model->SetLevel(1, 8, 3, true);
    // The 7 comes from the direct Store above, which left the level as it was: a save is passed on
    // whether or not the value changed. Subscribing on its own adds no entry.
    EXPECT_EQ(heard.levels, (std::vector<double>{7, 8}));
    EXPECT_EQ(heard.updates, 2);
}

TEST_F(ProductionFixture, BuyingBuildsAtLevelOneAndTellsEveryoneOnce) {
    auto model = MakeModel(*press);
    Heard heard(*model);
    EXPECT_EQ(model->GetLevel(), 0);
    EXPECT_FALSE(model->IsUnlocked());
    model->BuyProduction();
    EXPECT_EQ(preferences.GetString("production_press"),
              R"({"CurrentLevel":1,"UpgradeRevenueLevel":1,"UpgradeSpeedLevel":1,"IsUnlocked":true})");
    // Three levels and the unlock change in one save, hence a single update and one value from
    // each trackable.
    EXPECT_EQ(heard.updates, 1);
    EXPECT_EQ(heard.levels, std::vector<double>{1});
    EXPECT_EQ(heard.unlocked, std::vector<double>{1});
    EXPECT_EQ(model->GetLevel(), 1);
}

TEST_F(ProductionFixture, TheWipeZeroesTheLevelsKeepsTheUnlockAndLeavesTheTrackables) {
    Store("production_press", ProductionData(1, 12, 7, true));
    auto model = MakeModel(*press);
    Heard heard(*model);
    std::vector<std::string> order;
    engine::Owner shop;
    model->AddOnLevelChangeListener(shop, [&](const std::shared_ptr<ProductionData>& data) {
        order.push_back("level " + std::to_string(data->CurrentLevel) + "/" +
                        std::to_string(data->UpgradeRevenueLevel));
    });
    model->OnWipeProduction.Subscribe(shop, [&] { order.push_back("wiped"); });

    model->WipeProduction();
    // The first entry comes from adding the listener, which is called at once with the current
    // record. The zeroed record is saved before OnWipeProduction fires, so a wipe listener that
    // reads the levels finds 0.
    EXPECT_EQ(order, (std::vector<std::string>{"level 1/12", "level 0/0", "wiped"}));
    EXPECT_EQ(preferences.GetString("production_press"),
              R"({"CurrentLevel":0,"UpgradeRevenueLevel":0,"UpgradeSpeedLevel":0,"IsUnlocked":true})");
    EXPECT_TRUE(heard.levels.empty());
    EXPECT_TRUE(heard.unlocked.empty());
    // The trackable deliberately disagrees with the record after a wipe: it keeps 12 while the
    // saved level is 0, until the next save brings it back in step.
    EXPECT_EQ(model->ProductionLevelTrackable.Value(), 12);

    model->BuyProduction();
    EXPECT_EQ(heard.levels, std::vector<double>{1}) << "the next save is heard again";
}

TEST_F(ProductionFixture, TheRegistryFindsByOutputAssetExactSectionAndSortNumber) {
    ProductionConfig cellar;
    cellar.SetKey("production_cellar");
    cellar.SetSection(game::managers::SectionType::Cellar);
    cellar.SetSortNumber(0);
    ProductionConfig packing;
    packing.SetKey("production_packing");
    packing.SetSection(game::managers::SectionType::Packing);
    packing.SetSortNumber(5);

    // Declared after the configs, so the registry and the models it holds are destroyed before the
    // configs those models were made from.
    ProductionModelsContainer registry;
    registry.AddItem("production_press", MakeModel(*press));
    registry.AddItem("production_cellar", MakeModel(cellar));
    registry.AddItem("production_packing", MakeModel(packing));
    // Records written after registration still count. The cellar gets none, which leaves it
    // locked.
    Store("production_press", ProductionData(0, 0, 0, true));
    Store("production_packing", ProductionData(0, 0, 0, true));

    auto juice = press->OutputResource();
    ASSERT_EQ(registry.GetModelsProduceResource(juice).size(), 1U);
    core::resources::ResourceConfig sameId("resources/juice", "Juice");
    // sameId has the key of the juice asset but is another object, and the lookup goes by the
    // object.
    EXPECT_TRUE(registry.GetModelsProduceResource(&sameId).empty()) << "an equal id is not the same resource";

    EXPECT_EQ(registry.GetModelsBySectionType(game::managers::SectionType::Press).size(), 1U);
    EXPECT_TRUE(registry.GetModelsBySectionType(game::managers::SectionType::Cellar).empty()) << "locked";
    // Press and packing are both unlocked, yet the combined value finds neither: a model's section
    // has to equal the one asked for, not merely overlap it.
    EXPECT_TRUE(registry
                    .GetModelsBySectionType(static_cast<game::managers::SectionType>(
                        static_cast<int>(game::managers::SectionType::Press) |
                        static_cast<int>(game::managers::SectionType::Packing)))
                    .empty());

    std::vector<std::string> sorted;
    for (const auto& model : registry.SortedListItems()) {
        sorted.push_back(model->GetKey());
    }
    // The cellar has sort number 0 and comes first although it was added second; packing has 5 and
    // comes last. Unlike the section lookup, this list includes the locked cellar.
    EXPECT_EQ(sorted, (std::vector<std::string>{"production_cellar", "production_press", "production_packing"}));
    EXPECT_EQ(registry.Items().Count(), 3U);
}

}  // namespace
