/*
 * Checks the order layouts on objects built from scene templates: the icon strip, the countdown
 * text and the storage panel with its pool of rows. Each scene test builds a template, calls the
 * layout directly, and reads the result back from the components. Size changes are animated, so
 * those checks step the engine between the call and the reading.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/RegisterTypes.h"
#include "screens/orders/carousel/CharacterSwitcherLayout.h"
#include "screens/orders/layouts/StorageLayouts.h"

namespace screens::orders {
namespace {

// The container and the scene both depend on the engine, and members are built in the order they
// are declared, so the engine has to stay first.
class OrderLayoutsTest : public ::testing::Test {
protected:
    // Registration comes before any Build, since the templates hold components of these types.
    OrderLayoutsTest() {
        engine::RegisterEngineTypes(engine.Services().types);
        core::RegisterTypes(engine.Services().types);
        screens::RegisterTypes(engine.Services().types);
    }

    // Instantiates the template at the root of the project scene, then steps a frame of zero
    // length so that no animation time passes before the test begins.
    engine::SceneObject& Build(const std::string& path) {
        auto* source = engine.Services().assets.Load<engine::SceneTemplate>(path);
        EXPECT_NE(source, nullptr) << path;
        engine::SceneObject& built = scene.Instantiate(*source, nullptr, container);
        engine.Step(0.0);
        return built;
    }
    // The path is relative to the given root, and the value is the size delta, so 0 is full size
    // and -15 is shrunk by fifteen.
    glm::vec2 SizeOf(engine::SceneObject& root, const char* path) {
        return root.GetTransform().Find(path)->Object().GetComponent<engine::ui::RectTransform>()->SizeDelta();
    }

    engine::Engine engine{engine::EngineOptions{std::string(VENDANGE_TEST_DATA) + "/orders"}, engine::PlatformSeams{}};
    engine::Scene& scene = engine.Services().scenes.ProjectScene();
    engine::Container container{nullptr, engine::ContainerOptions{.name = "orders", .scene = &scene}};
};

TEST_F(OrderLayoutsTest, TheSelectedIconGrowsToFullSizeAndTheOthersShrinkByFifteenInAQuarterSecond) {
    engine::SceneObject& strip = Build("Templates/Strip");
    auto& switcher = *strip.GetComponent<carousel::CharacterSwitcherLayout>();
    switcher.Select(1);
    // Half of the quarter second: Icon0 must be on its way from 0 to -15, with a margin of one at
    // both ends.
    engine.Step(0.125);
    EXPECT_LT(SizeOf(strip, "Icon0").x, -1.0F);
    EXPECT_GT(SizeOf(strip, "Icon0").x, -14.0F);
    // Brings the total to 0.325 seconds, past the end of the animation, so the sizes can be
    // compared exactly.
    engine.Step(0.2);
    EXPECT_EQ(SizeOf(strip, "Icon0"), glm::vec2(-15.0F));
    EXPECT_EQ(SizeOf(strip, "Icon1"), glm::vec2(0.0F));
    EXPECT_EQ(SizeOf(strip, "Icon2"), glm::vec2(-15.0F));

    switcher.Select(-1);  // no icon: all shrink
    engine.Step(0.3);
    EXPECT_EQ(SizeOf(strip, "Icon1"), glm::vec2(-15.0F));
}

TEST_F(OrderLayoutsTest, IconsTakeSpritesAsFarAsBothListsGoAndEveryListenerHearsTheTappedIconUntilDisposed) {
    engine::SceneObject& strip = Build("Templates/Strip");
    auto& switcher = *strip.GetComponent<carousel::CharacterSwitcherLayout>();
    // Two sprites for three icons: the third keeps the one from its template.
    switcher.SetSprites({"Icons/P", "Icons/Q"});
    EXPECT_EQ(switcher.Icon(1)->Icon->Sprite(), "Icons/Q");
    EXPECT_EQ(switcher.Icon(2)->Icon->Sprite(), "Icons/A");
    // Four sprites for three icons: the last is ignored. Setting a single sprite at index 3 throws
    // instead.
    switcher.SetSprites({"Icons/P", "Icons/Q", "Icons/R", "Icons/S"});
    EXPECT_EQ(switcher.Icon(2)->Icon->Sprite(), "Icons/R");
    EXPECT_THROW(switcher.SetSprite("Icons/P", 3), std::out_of_range);

    std::vector<int> heard;
    switcher.AddButtonClickIcon([&](int index) { heard.push_back(index); });
    // Adding ten tells the listeners apart: a tap on icon 2 gives 2 and then 12, in the order they
    // were added.
    switcher.AddButtonClickIcon([&](int index) { heard.push_back(10 + index); });
    switcher.Icon(2)->TryInvoke();
    EXPECT_EQ(heard, (std::vector<int>{2, 12}));
    switcher.SetEnabledIconByIndex(false, 0);
    EXPECT_FALSE(switcher.Icon(0)->Interactable());

    int arrows = 0;
    switcher.AddListenerToNext([&] { ++arrows; });
    // After this, neither an icon tap nor an arrow tap may reach the listeners, so the two earlier
    // entries stay the last.
    switcher.Dispose();
    switcher.Icon(2)->TryInvoke();
    strip.GetTransform().Find("Right")->Object().GetComponent<core::widgets::ButtonLayout>()->TryInvoke();
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(arrows, 0);
}

TEST_F(OrderLayoutsTest, CountdownsShowMinutesAndSecondsWithTheirTrailingBlankAndNoHours) {
    EXPECT_EQ(layouts::TimeLayout::Text(125), "2m 5s ");
    EXPECT_EQ(layouts::TimeLayout::Text(0), "0m 0s ");
    // The fraction of a second is dropped: 95.4 is one minute and 35 seconds.
    EXPECT_EQ(layouts::TimeLayout::Text(95.4), "1m 35s ");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is left out, so the text equals
    // that of 125.
    EXPECT_EQ(layouts::TimeLayout::Text(3725), "2m 5s ");
}

TEST_F(OrderLayoutsTest, AStoragePanelWritesWholePercentsAndCountsAndItsPoolHandsOutRowsInOrderUntilItRunsOut) {
    engine::SceneObject& root = Build("Templates/Storage");
    auto& storage = *root.GetComponent<layouts::StorageLayout>();
    // Both figures are cut, not rounded: 57.9 shows 57% and 12.99 shows 12.
    storage.SetCapacity(57.9F);
    storage.SetResourceCount(12.99);
    EXPECT_EQ(storage.TextCapacity->Content(), "57%");
    EXPECT_EQ(storage.ResourceCount->Content(), "12");

    layouts::StorageRootLayout& pool = *storage.StorageRootLayout;
    engine::SceneObject& first = root.GetTransform().Find("Rows/Row0")->Object();
    EXPECT_FALSE(first.ActiveSelf());
    // Taking a row also switches it on. Rows come in order, and once both are taken a third
    // request throws.
    EXPECT_EQ(&pool.GetResourceLayout().Object(), &first);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(&pool.GetResourceLayout().Object(), &root.GetTransform().Find("Rows/Row1")->Object());
    EXPECT_THROW(pool.GetResourceLayout(), std::out_of_range);
}

}  // namespace
}  // namespace screens::orders
