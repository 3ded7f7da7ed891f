#include <gtest/gtest.h>

#include "core/support/InterfaceFixture.h"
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
    target->AddComponent<engine::ui::Image>();  // an interface target has a picture
    FocusUiObjectDisabled& focus = target->AddComponent<FocusUiObjectDisabled>();
    presenter.FocusTo(focus);
    EXPECT_TRUE(view->Object().ActiveSelf());
    EXPECT_NEAR(background->Colour().w, 163.0F / 255.0F, 1e-6);
    EXPECT_TRUE(background->RaycastTarget());
    EXPECT_EQ(background->Target(), target->GetComponent<engine::ui::RectTransform>());

    const engine::ui::PixelRect& r = target->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const glm::vec2 centre{r.x + r.width / 2, 960 - (r.y + r.height / 2)};
    Frame(0.05);
    const float before = glm::distance(view->FingerPoint(), centre);
    Frame(0.05);
    EXPECT_LT(glm::distance(view->FingerPoint(), centre), before);
    EXPECT_GT(glm::distance(view->FingerPoint(), centre), 1.0F);  // glides rather than jumps
    Frame(0.25);
    Frame(0.25);
    EXPECT_LT(glm::distance(view->FingerPoint(), centre), 1.0F);  // a long frame arrives at once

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

}  // namespace
}  // namespace game::tutorial::highlight
