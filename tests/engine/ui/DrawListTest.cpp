#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldToScreen.h"

namespace engine::ui::test {
namespace {

/// The text commands of the draw list, in order.
std::vector<std::string> Texts(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& command : list.commands) {
        if (const auto* text = std::get_if<TextCommand>(&command.what)) {
            out.push_back(text->text);
        }
    }
    return out;
}

/// The draw list in short: "P" panels (by their top colour's red, in 1/255), "I" images, "[" and "]" clips.
std::vector<std::string> Summary(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& command : list.commands) {
        if (const auto* panel = std::get_if<PanelCommand>(&command.what)) {
            out.push_back("P" + std::to_string(static_cast<int>(std::lround(panel->top.x * 255))));
        } else if (const auto* image = std::get_if<ImageCommand>(&command.what)) {
            out.push_back("I" + image->image);
        } else if (std::holds_alternative<PushClip>(command.what)) {
            out.push_back("[");
        } else if (std::holds_alternative<PopClip>(command.what)) {
            out.push_back("]");
        }
    }
    return out;
}

class DrawListTest : public UiTest {
protected:
    Panel& MakePanel(SceneObject& parent, int red, glm::vec2 position = {0, 0}) {
        RectTransform& rect = MakeBox(parent, "Panel" + std::to_string(red), position, {100, 100});
        auto& panel = rect.Object().AddComponent<Panel>();
        panel.SetGradient(glm::vec4(static_cast<float>(red) / 255.0F, 0, 0, 1), glm::vec4(1.0F));
        return panel;
    }
};

TEST_F(DrawListTest, BackToFrontWithClipsAroundMaskedChildren) {
    SceneObject& over = MakeCanvas(3, "Over");
    MakePanel(over, 9);
    SceneObject& canvas = MakeCanvas(0);
    Panel& parent = MakePanel(canvas, 1);
    parent.Object().AddComponent<Mask>();
    Panel& child = MakePanel(parent.Object(), 2);
    MakePanel(child.Object(), 3);
    RectTransform& icon = MakeBox(parent.Object(), "Icon", {0, 0}, {64, 64});
    icon.Object().AddComponent<Image>().SetSprite("Icons/Coin");
    MakePanel(canvas, 4);
    Frame();
    EXPECT_EQ(Summary(ui.GetDrawList()),
              (std::vector<std::string>{"P1", "[", "P2", "P3", "IIcons/Coin", "]", "P4", "P9"}));
    const auto& clip = std::get<PushClip>(ui.GetDrawList().commands[1].what);
    EXPECT_NEAR(clip.rect.width, 75, 1e-3);  // the mask's own rectangle, in pixels
}

TEST_F(DrawListTest, GroupAlphaMultipliesDownTheTreeAndZeroDrawsNothing) {
    SceneObject& canvas = MakeCanvas();
    Panel& outer = MakePanel(canvas, 1);
    outer.Object().AddComponent<CanvasGroup>().SetAlpha(0.5F);
    Panel& inner = MakePanel(outer.Object(), 2);
    auto& innerGroup = inner.Object().AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5F);
    Frame();
    ASSERT_EQ(ui.GetDrawList().commands.size(), 2U);
    EXPECT_FLOAT_EQ(ui.GetDrawList().commands[0].alpha, 0.5F);
    EXPECT_FLOAT_EQ(ui.GetDrawList().commands[1].alpha, 0.25F);
    innerGroup.SetAlpha(0);
    Frame();
    EXPECT_EQ(ui.GetDrawList().commands.size(), 1U);
    EXPECT_EQ(ui.HitTest(Screen({360, 640})), inner.Object().GetComponent<Graphic>());  // still takes touches
}

TEST_F(DrawListTest, AButtonPanelDrawsShadowLipBodyAndGloss) {
    SceneObject& canvas = MakeCanvas();
    Panel& button = MakePanel(canvas, 155);
    button.SetRadius(22);
    button.SetBorder(3, Ink());
    button.SetShadow(true);
    button.SetLip(7, Rgb(0x2C7A22));
    button.SetGloss(0.22F);
    button.SetColour(glm::vec4(0.5F, 0.5F, 0.5F, 1));  // a grey tint reaches every layer but the shadow
    Frame();
    const auto& commands = ui.GetDrawList().commands;
    ASSERT_EQ(commands.size(), 4U);
    const auto& shadow = std::get<PanelCommand>(commands[0].what);
    const auto& lip = std::get<PanelCommand>(commands[1].what);
    const auto& body = std::get<PanelCommand>(commands[2].what);
    const auto& gloss = std::get<PanelCommand>(commands[3].what);
    const float s = 0.75F;
    EXPECT_GT(shadow.softness, 0);
    EXPECT_NEAR(shadow.rect.y - lip.rect.y, 6 * s, 1e-4);  // the shadow falls below
    EXPECT_NEAR(lip.borderWidth, 3 * s, 1e-4);
    EXPECT_NEAR(lip.top.y, Rgb(0x2C7A22).y * 0.5F, 1e-5);
    EXPECT_NEAR(body.rect.height, (100 - 6 - 7) * s, 1e-3);
    EXPECT_NEAR(body.top.x, 155.0F / 255.0F * 0.5F, 1e-5);
    EXPECT_EQ(body.borderWidth, 0);
    EXPECT_NEAR(gloss.top.w, 0.22F, 1e-5);
}

// The highlight's dark is four panels around the hole. Laid on whole pixels with hard edges they cover every pixel
// of the screen outside the hole, rounded to whole pixels, once; with smoothed edges each covered the pixels along
// a shared edge in part, and a lighter line ran across the screen there.
TEST_F(DrawListTest, ACutOutsDarkCoversEachPixelOutsideItsHoleOnce) {
    SceneObject& canvas = MakeCanvas();
    RectTransform& target = MakeBox(canvas, "Target", {0.5F, 40.3F}, {101.3F, 51.7F});
    SceneObject& over = MakeCanvas(5, "Over");
    RectTransform& dark = MakeRect(over, "Dark", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0});
    dark.Object().AddComponent<CutOut>().SetTarget(&target);
    Frame();
    const PixelRect hole = dark.Object().GetComponent<CutOut>()->Hole(dark);
    ASSERT_NE(hole.x, std::round(hole.x));  // the target lies across pixels
    std::vector<int> covered(540 * 960, 0);
    for (const auto& command : ui.GetDrawList().commands) {
        const auto* panel = std::get_if<PanelCommand>(&command.what);
        if (panel == nullptr) {
            continue;
        }
        EXPECT_TRUE(panel->hardEdges);
        const PixelRect& r = panel->rect;
        ASSERT_EQ(r.x, std::round(r.x));
        ASSERT_EQ(r.y, std::round(r.y));
        ASSERT_EQ(r.width, std::round(r.width));
        ASSERT_EQ(r.height, std::round(r.height));
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                ++covered[static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)];
            }
        }
    }
    int outsideOnce = 0;
    int inHole = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            const int times = covered[static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)];
            ASSERT_LE(times, 1) << x << "," << y;
            (times == 1 ? outsideOnce : inHole) += 1;
        }
    }
    const float holeColumns = std::round(hole.x + hole.width) - std::round(hole.x);
    const float holeRows = std::round(hole.y + hole.height) - std::round(hole.y);
    EXPECT_EQ(inHole, static_cast<int>(holeColumns * holeRows));
    EXPECT_GT(outsideOnce, 0);
}

TEST_F(DrawListTest, WorldCanvasesAreProjectedDrawnBehindAndHitAsInterface) {
    // Looking down -z from 10 units away, 90 degrees across a square screen.
    ui.SetScreenSize({800, 800});
    const glm::mat4 projection = glm::perspective(glm::radians(90.0F), 1.0F, 0.1F, 100.0F);
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 10), glm::vec3(0), glm::vec3(0, 1, 0));
    ui.SetViewProjection(projection * view);
    EXPECT_NEAR(WorldToScreen(projection * view, {0, 0, 0}, {800, 800}).x, 400, 1e-3);
    EXPECT_NEAR(WorldToScreen(projection * view, {5, 5, 0}, {800, 800}).y, 600, 1e-3);
    EXPECT_LE(WorldToScreen(projection * view, {0, 0, 20}, {800, 800}).z, 0);

    SceneObject& overlay = MakeCanvas(0, "Overlay");
    MakePanel(overlay, 2, {300, 0});
    SceneObject& world = MakeCanvas(50, "World");
    world.GetComponent<Canvas>()->SetMode(RenderMode::WorldSpace);
    world.GetTransform().SetLocalPosition({5, 5, 0});
    world.GetTransform().SetLocalScale({0.01F, 0.01F, 0.01F});
    world.GetComponent<RectTransform>()->SetSizeDelta({200, 100});  // 2 x 1 world units
    Panel& marker = MakePanel(world, 1);
    marker.Object().GetComponent<RectTransform>()->Stretch();
    Frame();
    EXPECT_EQ(Summary(ui.GetDrawList()), (std::vector<std::string>{"P1", "P2"}));
    const PixelRect& rect = marker.Object().GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(rect.x, 600 - 40, 1e-2);  // 40 pixels a world unit at this distance
    EXPECT_NEAR(rect.width, 80, 1e-2);
    EXPECT_NEAR(rect.y, 200 - 20, 1e-2);
    EXPECT_EQ(ui.HitTest({600, 600}), &marker);

    world.GetTransform().SetLocalPosition({0, 0, 20});  // behind the camera: neither drawn nor hit
    Frame();
    EXPECT_EQ(Summary(ui.GetDrawList()), (std::vector<std::string>{"P2"}));
    EXPECT_EQ(ui.HitTest({400, 400}), nullptr);
}

// A label is laid out again whenever what its layout is made of changes between frames, and only then is the same.
TEST_F(DrawListTest, ALabelFollowsItsTextSizeWidthAndWrapFromFrameToFrame) {
    SceneObject& canvas = MakeCanvas();
    RectTransform& rect = MakeBox(canvas, "Label", {0, 0}, {1000, 100});
    auto& label = rect.Object().AddComponent<Text>();
    label.SetText("one two three");
    Frame();
    EXPECT_EQ(Texts(ui.GetDrawList()), (std::vector<std::string>{"one two three"}));
    Frame();
    EXPECT_EQ(Texts(ui.GetDrawList()), (std::vector<std::string>{"one two three"}));
    label.SetText("one two");
    Frame();
    EXPECT_EQ(Texts(ui.GetDrawList()), (std::vector<std::string>{"one two"}));
    const float wide = label.PreferredSize().x;
    label.SetFontSize(label.FontSize() * 2);
    EXPECT_FLOAT_EQ(label.PreferredSize().x, wide * 2);
    rect.SetSizeDelta({wide * 1.5F, 100});  // room for one word a line at the doubled size
    Frame();
    EXPECT_EQ(Texts(ui.GetDrawList()), (std::vector<std::string>{"one", "two"}));
    label.SetWrap(false);
    Frame();
    EXPECT_EQ(Texts(ui.GetDrawList()), (std::vector<std::string>{"one two"}));
    label.SetRichText(false);
    label.SetText("<b>one</b>");
    Frame();
    EXPECT_EQ(Texts(ui.GetDrawList()), (std::vector<std::string>{"<b>one</b>"}));
}

// A window growing in scales its labels and pictures; each also says its size at rest, the canvas's pixels per unit
// with no scale of its own or above it, so that the renderer can draw it from what it made at that size.
TEST_F(DrawListTest, LabelsAndPicturesUnderAScaleCarryTheirSizeAtRest) {
    SceneObject& canvas = MakeCanvas();
    RectTransform& window = MakeBox(canvas, "Window", {0, 0}, {400, 400});
    RectTransform& labelRect = MakeBox(window.Object(), "Label", {0, 0}, {300, 50});
    auto& label = labelRect.Object().AddComponent<Text>();
    label.SetText("Store");
    label.SetFontSize(28);
    label.SetOutline(2, glm::vec4(0, 0, 0, 1));
    RectTransform& pictureRect = MakeBox(window.Object(), "Picture", {0, 100}, {100, 80});
    auto& picture = pictureRect.Object().AddComponent<Image>();
    picture.SetSprite("Icons/Barrel");
    picture.SetOutline(4, glm::vec4(0, 0, 0, 1));
    auto commands = [&] {
        const TextCommand* text = nullptr;
        const ImageCommand* image = nullptr;
        for (const auto& command : ui.GetDrawList().commands) {
            text = text ? text : std::get_if<TextCommand>(&command.what);
            image = image ? image : std::get_if<ImageCommand>(&command.what);
        }
        return std::make_pair(*text, *image);
    };
    const float pixels = 540.0F / 720.0F;

    window.GetTransform().SetLocalScale({0.5F, 0.5F, 1});
    Frame();
    const auto [grown, grownImage] = commands();
    EXPECT_FLOAT_EQ(grown.size, 28 * pixels * 0.5F);
    EXPECT_FLOAT_EQ(grown.outline, 2 * pixels * 0.5F);
    EXPECT_FLOAT_EQ(grown.restSize, 28 * pixels);
    EXPECT_FLOAT_EQ(grown.restOutline, 2 * pixels);
    EXPECT_FLOAT_EQ(grownImage.rect.width, 100 * pixels * 0.5F);
    EXPECT_FLOAT_EQ(grownImage.outline, 4 * pixels * 0.5F);
    EXPECT_EQ(grownImage.restSize, glm::vec2(100, 80) * pixels);
    EXPECT_FLOAT_EQ(grownImage.restOutline, 4 * pixels);

    window.GetTransform().SetLocalScale({1, 1, 1});
    Frame();
    const auto [rest, restImage] = commands();
    EXPECT_FLOAT_EQ(rest.size, 28 * pixels);
    EXPECT_EQ(rest.restSize, 0);
    EXPECT_EQ(rest.restOutline, 0);
    EXPECT_FLOAT_EQ(restImage.rect.width, 100 * pixels);
    EXPECT_EQ(restImage.restSize, glm::vec2(0));
    EXPECT_EQ(restImage.restOutline, 0);
}

// Touches find their targets from the layout alone; the drawing is gathered when asked for, as the last layout
// left the canvases, and again after the next one.
TEST_F(DrawListTest, TheDrawingFollowsTheLastLayoutWhenAskedForAndTouchesNeedItNot) {
    SceneObject& canvas = MakeCanvas();
    Panel& first = MakePanel(canvas, 1);
    Frame();
    EXPECT_EQ(ui.HitTest(Screen({360, 640})), &first);
    MakePanel(canvas, 2, {200, 0});
    Frame();
    EXPECT_EQ(Summary(ui.GetDrawList()), (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(Summary(ui.GetDrawList()), (std::vector<std::string>{"P1", "P2"}));
    first.Object().SetActive(false);
    Frame();
    EXPECT_EQ(ui.HitTest(Screen({360, 640})), nullptr);
    EXPECT_EQ(Summary(ui.GetDrawList()), (std::vector<std::string>{"P2"}));
    canvas.Destroy();
    Frame();
    EXPECT_TRUE(ui.GetDrawList().commands.empty());
}

}  // namespace
}  // namespace engine::ui::test
