/*
 * Checks three widgets through what they leave in the scene: the anchor and text of a progress
 * bar, the child entries of a resource row, and the ratio and mode of an image's fitter. The bar
 * and the row work from templates, while the picture's object is put together by hand. The tests
 * call the widgets directly and then read the interface components, not the widgets' own state.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/startup/ICreator.h"
#include "core/support/InterfaceFixture.h"
#include "core/widgets/ImagePlus.h"
#include "core/widgets/ProgressBars.h"
#include "core/widgets/ResourceRows.h"
#include "engine/ui/RectTransform.h"

namespace core::widgets {
namespace {

using Widgets = test::InterfaceFixture;

TEST_F(Widgets, BarsShowTheirFractionAndText) {
    auto& bar = *Build("Templates/Bar").GetComponent<ProgressBarView>();
    Frame();
    // The bar shows its fraction by moving the right anchor of this mask, so `AnchorMax().x` is
    // the filled share of the track.
    auto* mask =
        bar.GetSceneObject().GetTransform().Find("Track/Mask")->Object().GetComponent<engine::ui::RectTransform>();
    auto text = [&] { return bar.ProgressText->Text->Content(); };
    struct Case {
        double max;
        double value;
        TextType type;
        float fraction;
        std::string text;
    };
    // Over the end the text says so while the fill stops at the track's end.
    for (const Case& c :
         {Case{3, 1, TextType::Percentage, 1 / 3.0F, "33%"}, Case{3000, 1500, TextType::Slash, 0.5F, "1.5K/3K"},
          Case{10, 15, TextType::Percentage, 1, "150%"}, Case{0, 5, TextType::Percentage, 0, "0%"},
          Case{0, 0, TextType::Percentage, 0, "0%"}}) {
        // 15 of 10 gives the text "150%" but a fill of 1. A maximum of 0 gives a fill of 0 and
        // "0%" whatever the value, so no division by zero reaches the screen.
        bar.SetProgressValue(c.max, c.value, c.type);
        EXPECT_FLOAT_EQ(mask->AnchorMax().x, c.fraction) << c.text;
        EXPECT_EQ(text(), c.text);
    }
    EXPECT_THROW(bar.SetProgressValue(3, 1, static_cast<TextType>(7)), std::out_of_range);
}

class Icons : public IResourceIcons {
public:
    const std::string* FindSprite(const std::string& id) const override {
        auto found = sprites.find(id);
        // The pointer leads into the map, so it holds only while the entry exists; null means the
        // id has no icon.
        return found == sprites.end() ? nullptr : &found->second;
    }
    std::map<std::string, std::string> sprites{{"resources/soft", "Icons/Coin"}, {"resources/gem", "Icons/Gem"}};
};

TEST_F(Widgets, AResourceRowAddsAnEntryPerKnownIdInOrderOfFirstUse) {
    Icons icons;
    startup::CreatorInDiContainer creator(container);
    engine::SceneObject& root = scene.CreateObject("Row");
    ContainerResources row(*data.Load<engine::SceneTemplate>("Templates/Value"), root, icons, creator);
    // An id without an icon adds no entry, so the gem, set next, becomes child 0.
    row.SetResource("resources/unknown", 5);
    row.SetResource("resources/gem", 2);
    row.SetResource("resources/soft", 10);
    // A second amount for the same id rewrites its entry: the count stays at 2 and the text goes
    // from 10 to "1.5K".
    row.SetResource("resources/soft", 1500);
    ASSERT_EQ(row.Count(), 2U);
    ASSERT_EQ(root.GetTransform().ChildCount(), 2);
    auto entry = [&](int i) { return &root.GetTransform().Child(i).Object(); };
    auto textOf = [&](int i) {
        return entry(i)->GetTransform().Find("Amount")->Object().GetComponent<engine::ui::Text>()->Content();
    };
    EXPECT_EQ(entry(0)->GetTransform().Find("Icon")->Object().GetComponent<engine::ui::Image>()->Sprite(), "Icons/Gem");
    EXPECT_EQ(textOf(0), "2");
    EXPECT_EQ(textOf(1), "1.5K");
}

TEST_F(Widgets, ANativeSizeImageFollowsThePicturesProportions) {
    engine::SceneObject& object = scene.CreateObject("Picture");
    object.AddComponent<engine::ui::RectTransform>();
    auto& image = object.AddComponent<ImagePlus>();
    auto& fitter = object.AddComponent<engine::ui::AspectRatioFitter>();
    // `Awake` is called directly once the image and the fitter are on the object. No frame runs in
    // this test, so the ratio must already be right when `SetSprite` returns.
    object.AddComponent<LayoutNativeSize>().Awake();
    image.SetSpriteSize({200, 100});
    image.SetSprite("Icons/Wide");
    EXPECT_FLOAT_EQ(fitter.Ratio(), 2);
    EXPECT_EQ(fitter.Mode(), engine::ui::AspectMode::WidthControlsHeight);
    // 200 by 100 gave a ratio of 2, with the width leading. 100 by 200 gives 0.5 and must switch
    // the mode, not just the ratio.
    image.SetSpriteSize({100, 200});
    image.SetSprite("Icons/Tall");
    EXPECT_FLOAT_EQ(fitter.Ratio(), 0.5F);
    EXPECT_EQ(fitter.Mode(), engine::ui::AspectMode::HeightControlsWidth);
    EXPECT_TRUE(fitter.Enabled());
}

}  // namespace
}  // namespace core::widgets
