#include <gtest/gtest.h>

#include "core/support/InterfaceFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "game/tutorial/highlight/FocusUiObject.h"
#include "game/tutorial/highlight/FocusUiObjectDisabled.h"
#include "game/tutorial/highlight/HighlightPresenter.h"

namespace game::tutorial::highlight {
namespace {

/// The overlay put together in code over a canvas, and one interface target.
class Overlay : public core::test::InterfaceFixture {
protected:
    Overlay() {
        engine::SceneObject& root = scene.CreateObject("Highlight");
        root.AddComponent<engine::ui::RectTransform>().Stretch();
        root.AddComponent<engine::ui::Canvas>();
        auto part = [&](const char* name) -> engine::SceneObject& {
            engine::SceneObject& object = scene.CreateObject(name, &root.GetTransform());
            object.AddComponent<engine::ui::RectTransform>();
            return object;
        };
        engine::ui::CutOut& shade = part("Shade").AddComponent<engine::ui::CutOut>();
        shade.Object().GetComponent<engine::ui::RectTransform>()->Stretch();
        engine::SceneObject& finger = part("Finger");
        finger.AddComponent<engine::ui::Image>();
        view = &root.AddComponent<HighlightView>();
        view->SetParts(*finger.GetComponent<engine::ui::RectTransform>(),
                       part("Frame").AddComponent<engine::ui::Image>(),
                       part("Marker").AddComponent<engine::ui::Image>(), shade);
        view->SetTweens(&engine.Services().tweens, &engine.Services().time);
        view->SetActive(false);
        background = &shade;

        engine::SceneObject& screen = scene.CreateObject("Main Canvas");
        screen.AddComponent<engine::ui::RectTransform>().Stretch();
        screen.AddComponent<engine::ui::Canvas>();
        target = &Build("Templates/Button", &screen.GetTransform());
        target->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({100, -200});
        Frame();
    }

    /// A button of the game's own interface kit, beside the plain target.
    engine::SceneObject& KitButton() {
        engine::SceneObject* screen = scene.Find("Main Canvas");
        auto* source = gameAssets.Load<engine::SceneTemplate>("Templates/Kit/Buttons/GreenButton");
        EXPECT_NE(source, nullptr);
        source->Prepare(gameAssets);  // the kit's own templates come from the game's content too
        return scene.Instantiate(*source, &screen->GetTransform(), container);
    }

    engine::Assets gameAssets{VENDANGE_TEST_ASSETS, engine.Services().types};
    HighlightView* view = nullptr;
    engine::ui::CutOut* background = nullptr;
    engine::SceneObject* target = nullptr;
};

TEST_F(Overlay, AnInterfaceTargetIsDarkenedAroundAndTheFingerGlidesToIt) {
    HighlightPresenter presenter(*view);
    engine::ui::Image& picture = target->AddComponent<engine::ui::Image>();  // an interface target has a picture
    picture.SetSprite("Icons/Coin");
    picture.SetPreserveAspect(true);
    picture.SetFillAmount(0.5F);
    picture.SetSpriteSize({40, 30});
    // A pivot off the centre: the finger aims at the target's position, its pivot.
    target->GetComponent<engine::ui::RectTransform>()->SetPivot({0.25F, 0.75F});
    Frame();
    FocusUiObjectDisabled& focus = target->AddComponent<FocusUiObjectDisabled>();
    auto* finger = scene.Find("Highlight/Finger")->GetComponent<engine::ui::RectTransform>();
    const glm::vec2 placed = finger->AnchoredPosition();
    presenter.FocusTo(focus);
    const glm::vec2 start = view->FingerPoint();
    EXPECT_TRUE(view->Object().ActiveSelf());
    EXPECT_NEAR(background->Colour().w, 163.0F / 255.0F, 1e-6);
    EXPECT_TRUE(background->RaycastTarget());
    EXPECT_EQ(background->Target(), target->GetComponent<engine::ui::RectTransform>());
    EXPECT_EQ(finger->AnchoredPosition(), placed) << "binding moves the finger not at all; only the frames do";

    // The cut-out copies the target's picture and sits on it, two units smaller.
    auto* hole = scene.Find("Highlight/Frame")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(hole->Sprite(), "Icons/Coin");
    EXPECT_TRUE(hole->PreserveAspect());
    EXPECT_EQ(hole->FillAmount(), 0.5F);
    EXPECT_EQ(hole->SpriteSize(), glm::vec2(40, 30));
    auto& targetRect = *target->GetComponent<engine::ui::RectTransform>();
    auto& holeRect = *hole->Object().GetComponent<engine::ui::RectTransform>();
    auto sizeOf = [](const engine::ui::RectTransform& rect) {
        return glm::vec2(rect.ScreenRect().width, rect.ScreenRect().height);
    };
    EXPECT_EQ(holeRect.Pivot(), targetRect.Pivot());
    // The target is 200 x 80 units, 150 x 60 pixels at 0.75 a unit; the cut-out is two units smaller.
    ASSERT_EQ(sizeOf(targetRect), glm::vec2(150, 60));
    EXPECT_EQ(holeRect.SizeDelta(), glm::vec2(198, 78));

    // Each frame the finger goes clamp(frame time x 5, 0, 1) of the way that is left: a quarter at 0.05 s, then a
    // quarter of the rest; a frame of 0.2 s or more arrives.
    const engine::ui::PixelRect& r = targetRect.ScreenRect();
    const glm::vec2 pivot{r.x + r.width / 4, 960 - (r.y + r.height / 4)};
    const struct {
        double frame;
        float left;  // the share of the first distance still to go
    } steps[] = {{0.05, 0.75F}, {0.05, 0.5625F}, {0.1, 0.28125F}, {0.2, 0.0F}};
    for (const auto& step : steps) {
        Frame(step.frame);
        const glm::vec2 expected = pivot + (start - pivot) * step.left;
        EXPECT_NEAR(view->FingerPoint().x, expected.x, 0.01F) << step.left;
        EXPECT_NEAR(view->FingerPoint().y, expected.y, 0.01F) << step.left;
    }

    // A target that grows by its own scale (a button's click) takes the cut-out with it.
    target->GetTransform().SetLocalScale(glm::vec3(1.5F, 0.5F, 1.0F));
    Frame();
    Frame();
    EXPECT_EQ(holeRect.GetTransform().LocalScale(), glm::vec3(1.5F, 0.5F, 1.0F));
    EXPECT_EQ(holeRect.SizeDelta(), glm::vec2(198, 78));
    EXPECT_EQ(sizeOf(targetRect), glm::vec2(225, 30));
    EXPECT_EQ(sizeOf(holeRect), glm::vec2(222.75F, 29.25F)) << "two of the target's scaled units smaller";

    presenter.Unfocus();
    EXPECT_FALSE(view->Object().ActiveSelf());
    EXPECT_FALSE(view->Bound());
}

// The game's buttons draw themselves with a panel rather than an image: that is their picture, and they are
// pointed at as interface targets.
TEST_F(Overlay, AKitButtonIsAnInterfaceTarget) {
    HighlightPresenter presenter(*view);
    engine::SceneObject& button = KitButton();
    ASSERT_EQ(button.GetComponent<engine::ui::Image>(), nullptr);
    FocusUiObject& focus = button.AddComponent<FocusUiObject>();
    Frame();
    scene.Find("Highlight/Frame")->SetActive(false);
    scene.Find("Highlight/Marker")->SetActive(false);
    presenter.FocusTo(focus);
    EXPECT_NEAR(background->Colour().w, 163.0F / 255.0F, 1e-6);
    EXPECT_EQ(background->Target(), button.GetComponent<engine::ui::RectTransform>());
    EXPECT_TRUE(scene.Find("Highlight/Frame")->ActiveSelf()) << "the hole around it";
    EXPECT_FALSE(scene.Find("Highlight/Marker")->ActiveSelf());

    const engine::ui::PixelRect& r = button.GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const glm::vec2 centre{r.x + r.width / 2, 960 - (r.y + r.height / 2)};
    Frame(0.25);
    Frame(0.25);
    EXPECT_LT(glm::distance(view->FingerPoint(), centre), 1.0F) << "the finger points at the button";
}

TEST_F(Overlay, AWorldTargetIsNotDarkenedAndTakesNoTouch) {
    HighlightPresenter presenter(*view);
    engine::SceneObject& press = scene.CreateObject("BuildingTrigger");
    FocusUiObjectDisabled& focus = press.AddComponent<FocusUiObjectDisabled>();
    presenter.FocusTo(focus);
    EXPECT_TRUE(view->Object().ActiveSelf());
    EXPECT_EQ(background->Colour().w, 0.0F);
    EXPECT_FALSE(background->RaycastTarget());
    EXPECT_EQ(background->Target(), nullptr);
    Frame();
    EXPECT_FALSE(engine.Services().ui.HitTest({270, 480}) == background);
}

TEST_F(Overlay, TheFingerGlidesToAWorldTargetsScreenPoint) {
    HighlightPresenter presenter(*view);
    engine::SceneObject& cameraObject = scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::render::Camera>();
    camera.SetViewport({540, 960});
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    view->SetCamera(&camera);
    engine::SceneObject& press = scene.CreateObject("BuildingTrigger");
    press.GetTransform().SetPosition({1, 2, 0});
    FocusUiObjectDisabled& focus = press.AddComponent<FocusUiObjectDisabled>();
    const glm::vec3 projected = camera.WorldToScreenPoint(press.GetTransform().Position());
    const glm::vec2 point{projected.x, projected.y};
    presenter.FocusTo(focus);
    const glm::vec2 start = view->FingerPoint();
    ASSERT_GT(glm::distance(start, point), 50.0F) << "the finger starts away from the target";
    // The same step as for an interface target: clamp(frame time x 5, 0, 1) of the way that is left.
    const struct {
        double frame;
        float left;
    } steps[] = {{0.05, 0.75F}, {0.05, 0.5625F}, {0.1, 0.28125F}, {0.2, 0.0F}};
    for (const auto& step : steps) {
        Frame(step.frame);
        const glm::vec2 expected = point + (start - point) * step.left;
        EXPECT_NEAR(view->FingerPoint().x, expected.x, 0.01F) << step.left;
        EXPECT_NEAR(view->FingerPoint().y, expected.y, 0.01F) << step.left;
    }
}

}  // namespace
}  // namespace game::tutorial::highlight
