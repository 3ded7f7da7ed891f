/*
 * Builds the tab template under a canvas and checks what opening a tab changes: the head, the two
 * texts, the visible body and the scroll position. Texts and visibility are checked straight after
 * `OpenTab`, while the scroll position is checked only after frames have run, because it glides.
 */
#include "core/widgets/ShopLayout.h"

#include <gtest/gtest.h>

#include "core/support/InterfaceFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace {

/// A tab body that shows and hides by switching its object, as the game's contents do.
class TestTabContent : public core::layouts::Layout, public core::widgets::ITabContent {
public:
    void Show() override { Object().SetActive(true); }
    void Hide() override { Object().SetActive(false); }
};

class ShopLayoutTest : public core::test::InterfaceFixture {
protected:
    // The type is registered by name before a test builds the template, so that the template can
    // create this component.
    ShopLayoutTest() { engine.Services().types.Register<TestTabContent, engine::Component>("TestTabContent"); }

    engine::SceneObject& Child(engine::SceneObject& root, const char* path) {
        engine::Transform* found = root.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->Object();
    }
};

TEST_F(ShopLayoutTest, OpeningATabShowsItsHeadTextsAndNameAndGlidesBackToTheTop) {
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& root = Build("Templates/Tabs", &canvas.GetTransform());
    Frame();
    auto& shop = *root.GetComponent<core::widgets::ShopLayout>();
    auto& cloud = *Child(root, "Cloud").GetComponent<engine::ui::Text>();
    auto& name = *Child(root, "Name").GetComponent<engine::ui::Text>();
    // Tab 0 is open after the first frame without any call to `OpenTab`.
    EXPECT_EQ(shop.OpenedTab(), 0);
    EXPECT_EQ(cloud.Content(), "Build here.");
    EXPECT_EQ(name.Content(), "PRODUCTION\nSHOP");
    EXPECT_TRUE(Child(root, "Heads/Builder").ActiveSelf());
    EXPECT_FALSE(Child(root, "Heads/Driver").ActiveSelf());

    auto& second = *Child(root, "Second").GetComponent<engine::ui::ScrollRect>();
    shop.OpenTab(1);
    // Gives the glide started by opening the tab time to end, so that it does not pull against the
    // position set next.
    Frames(0.4);
    // 1 is the top of the list and 0 the bottom.
    second.SetVerticalNormalizedPosition(0);  // the player has scrolled down this tab
    Frame();
    ASSERT_LT(second.NormalizedPosition().y, 0.01F);
    // Going by way of tab 0 makes the next call a real opening of tab 1, which has to bring the
    // list back to the top.
    shop.OpenTab(0);
    shop.OpenTab(1);
    EXPECT_EQ(cloud.Content(), "Trucks here.");
    EXPECT_EQ(name.Content(), "TRANSPORT");
    EXPECT_FALSE(Child(root, "Heads/Builder").ActiveSelf());
    EXPECT_TRUE(Child(root, "Heads/Driver").ActiveSelf());
    EXPECT_FALSE(Child(root, "First/List").ActiveSelf());
    Frames(0.4);
    EXPECT_NEAR(second.NormalizedPosition().y, 1, 1e-3);
}

}  // namespace
