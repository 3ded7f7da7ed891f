/*
 * Loads upgrade configurations from JSON files through the asset system and checks the costs and
 * bonuses they give at different levels. The fixture registers the core types and a small test
 * asset before anything is loaded, and the asset's Describe ties file fields to members.
 * References between files resolve to shared asset objects, while a bad reference surfaces as an
 * AssetError that names the file and the field.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RegisterTypes.h"
#include "core/components/CostComponent.h"
#include "core/progression/ProgressionValue.h"
#include "core/resources/ResourceConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"

namespace {

using core::resources::ResourceConfig;

/// A configuration holding levelled values as the game's upgrade configurations do.
struct TestUpgrade : engine::Asset {
    core::components::CostComponent cost;
    core::components::ValueComponent bonus;
    core::progression::ProgressionValue steps;
    // These names are the keys in the files and also appear in error paths such as "/bonus", so
    // renaming one affects both.
    void Describe(engine::Fields& f) override {
        f("cost", cost);
        f("bonus", bonus);
        f("steps", steps);
    }
};

class LevelledConfigTest : public ::testing::Test {
protected:
    LevelledConfigTest() {
        core::RegisterTypes(types);
        types.Register<TestUpgrade, engine::Asset>("TestUpgrade");
    }

    // Returns the message of a failed load so that a test can compare the whole text. Exceptions
    // of other types pass through, and a load that succeeds gives "no error", which matches no
    // expected message.
    std::string ErrorOf(std::string_view path) {
        try {
            assets.LoadAsset(path);
        } catch (const engine::AssetError& error) {
            return error.what();
        }
        return "no error";
    }

    // Must stay above assets: members are built in declaration order, and the initializer of
    // assets uses types.
    engine::TypeRegistry types;
    engine::Assets assets{std::string(VENDANGE_TEST_DATA) + "/levels", types};
};

TEST_F(LevelledConfigTest, ValuesFromFilesShareTheirFunctionAndResourceAssets) {
    const auto* press = assets.Load<TestUpgrade>("Upgrades/Press");
    ASSERT_NE(press, nullptr);
    const auto* soft = assets.Load<ResourceConfig>("Configs/ResourcesConfigs/Soft");
    ASSERT_NE(soft, nullptr);
    // Compares pointers: the reference inside the file and the direct load must give the same
    // object, not an equal copy.
    EXPECT_EQ(press->cost.ResourceConfig(), soft);
    EXPECT_EQ(static_cast<const std::string&>(*soft), "resources/soft");
    EXPECT_EQ(soft->GetName(), "Coins");
    EXPECT_EQ(soft->initialValue, 100);
    EXPECT_TRUE(soft->IsCurrency());

    const auto* gem = press->bonus.ResourceConfig();
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->GetKey(), "resources/hard");
    EXPECT_EQ(gem->drawOrder, -1) << "fields a file leaves out keep their defaults";
    EXPECT_EQ(gem->initialValue, 0);
    EXPECT_FALSE(gem->IsCurrency());

    // One function asset, two values with their own inputs.
    EXPECT_EQ(press->cost.GetValue(10), 3072);
    EXPECT_EQ(press->cost.GetValue(0), 3);
    EXPECT_EQ(press->bonus.GetValue(2), 9);
    // The start step shifts the level down by 2 before the list is read.
    for (auto [level, expected] : {std::pair{0, 5.0}, {2, 5.0}, {3, 8.0}, {4, 13.0}, {40, 13.0}}) {
        // Levels 0 and 2 both read the first entry, 3 the second and 4 the third; 40 stays on the
        // last, so both ends are clamped.
        EXPECT_EQ(press->steps.GetValue(level), expected) << level;
    }
}

TEST_F(LevelledConfigTest, AReferenceToNothingOrToTheWrongKindOfAssetIsAnErrorNamingThePlace) {
    EXPECT_EQ(ErrorOf("Upgrades/Dangling"),
              "levels/Upgrades/Dangling.json: /cost/_cost: _growthFunction: no asset of the expected type at "
              "\"Functions/Gone\"");
    // A target of the wrong kind gives the same message as a missing one.
    EXPECT_EQ(ErrorOf("Upgrades/NotAResource"),
              "levels/Upgrades/NotAResource.json: /bonus: _resourceConfig: no asset of the expected type at "
              "\"Functions/Steps\"");
}

}  // namespace
