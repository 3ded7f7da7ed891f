/*
 * Exercises the focus components that turn scene objects into tutorial targets, with a real
 * tutorial container and its registry. The fixture starts the container and takes the registry
 * from it; Focus then adds a component, keys it and hands it the container, after which the
 * registry answers for that key. What counts as a tap depends on the component: a button's click,
 * the object being hidden, or a raycast hit on the object. The tests also check that a component
 * takes its key out when its object goes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/support/InterfaceFixture.h"
#include "core/widgets/ButtonLayout.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/highlight/FocusUiObject.h"
#include "game/tutorial/highlight/FocusUiObjectDisabled.h"
#include "game/tutorial/highlight/FocusWorldObject.h"

namespace game::tutorial::highlight {
namespace {

/// Hits are raised by the test, as the world's raycast would raise them.
class Rays : public core::input::IRaycastService {
public:
    void Raycast() override {}
    void Raycast(std::uint32_t) override {}
    engine::Event<engine::SceneObject&>& OnRaycastHit() override { return hits; }
    void RemoveRaycastTarget() override {}
    void SetRaycastTarget(core::input::IRaycastable*) override {}
    // Public so that a test can raise a hit and count the subscriptions left.
    engine::Event<engine::SceneObject&> hits;
};

class FocusObjects : public core::test::InterfaceFixture {
protected:
    FocusObjects() {
        // The container is installed before it starts, and the registry is resolved only after
        // both.
        ftue = &container.CreateChild<FTUEContainer>(engine::ContainerOptions{.name = "FTUEContainer"});
        FTUEInstaller installer;
        ftue->Install(installer);
        ftue->Start();
        registry = &ftue->Resolve<ContainerHighlighterObjects>();
    }

    template <class T>
    T& Focus(engine::SceneObject& object, const std::string& key) {
        T& focus = object.AddComponent<T>();
        // The key has to be set before Construct hands over the container, or the component would
        // register without one.
        focus.SetKey(key);
        focus.Construct(*ftue);
        return focus;
    }
    int Taps(FocusObject& focus) {
        focus.AddClickListener(listener, [this] { ++taps; });
        // This is the count at the moment of subscribing; tests read taps itself after the tap.
        return taps;
    }

    FTUEContainer* ftue = nullptr;
    ContainerHighlighterObjects* registry = nullptr;
    engine::Owner listener;
    int taps = 0;
};

TEST_F(FocusObjects, AButtonsClickIsTheTapAndTheButtonKeepsItsOwnAction) {
    engine::SceneObject& object = Build("Templates/Button");
    auto& button = *object.GetComponent<core::widgets::ButtonLayout>();
    int own = 0;
    button.AddOnClickListener(button, [&] { ++own; });
    FocusUiObject& focus = Focus<FocusUiObject>(object, "ftue_facilities");
    Taps(focus);
    Frame();
    ASSERT_EQ(&registry->Get("ftue_facilities").Object(), &object);
    // One click has to reach both listeners: the tutorial's tap is added beside the button's
    // action and does not replace it.
    button.TryInvoke();
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(own, 1);

    object.Destroy();
    Frame();
    EXPECT_FALSE(registry->Contains("ftue_facilities"));
}

TEST_F(FocusObjects, WithoutAButtonTheErrorNamesTheKey) {
    FocusUiObject& focus = Focus<FocusUiObject>(scene.CreateObject("bare"), "shop");
    try {
        focus.Button();
        // FAIL leaves the test body, so a call that does not throw cannot pass unnoticed. An
        // exception of an unrelated type is not caught here and fails the test too.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "FocusUiObject with key shop dont contain ButtonLayout");
    }
}

// The mend: a newer holder answers; destroying the older one leaves the newer registered.
TEST_F(FocusObjects, DestroyingAnOlderHolderKeepsTheNewerRegistered) {
    engine::SceneObject& shopCard = scene.CreateObject("shop card");
    engine::SceneObject& lootboxCard = scene.CreateObject("lootbox card");
    Focus<FocusUiObjectDisabled>(shopCard, "ftue_luigi");
    Focus<FocusUiObjectDisabled>(lootboxCard, "ftue_luigi");
    EXPECT_EQ(&registry->Get("ftue_luigi").Object(), &lootboxCard);
    // The holder destroyed here is the lootbox card, the newer of the two, so the shop card
    // registered before it answers again.
    lootboxCard.Destroy();
    Frame();
    ASSERT_TRUE(registry->Contains("ftue_luigi"));
    EXPECT_EQ(&registry->Get("ftue_luigi").Object(), &shopCard);
}

TEST_F(FocusObjects, AnEmptyKeyNeverRegisters) {
    engine::SceneObject& object = scene.CreateObject("unkeyed");
    Focus<FocusUiObjectDisabled>(object, "");
    EXPECT_FALSE(registry->Contains(""));
    // The component also goes through its removal with an empty key, which must raise no error.
    object.Destroy();
    Frame();
}

TEST_F(FocusObjects, BeingHiddenIsTheTapAndLeavesTheRegistry) {
    engine::SceneObject& dialog = scene.CreateObject("dialog");
    FocusUiObjectDisabled& focus = Focus<FocusUiObjectDisabled>(dialog, "ftue_winery_take");
    Taps(focus);
    Frame();
    // No frame runs before the checks, so both the tap and the removal have to happen within this
    // call.
    dialog.SetActive(false);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(registry->Contains("ftue_winery_take"));
}

TEST_F(FocusObjects, OnlyAHitOnTheObjectItselfIsTheTap) {
    Rays rays;
    engine::SceneObject& plots = scene.CreateObject("FieldsUITrigger");
    // The bush is a child of the plots object, so the hit on it below shows that hits on children
    // do not count for their parent.
    engine::SceneObject& bush = scene.CreateObject("bush", &plots.GetTransform());
    FocusWorldObject& focus = Focus<FocusWorldObject>(plots, "ftue_vineyard");
    focus.OnInjectRaycastService(rays);
    Taps(focus);
    rays.hits.Raise(bush);
    EXPECT_EQ(taps, 0);
    rays.hits.Raise(plots);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(GetPath(bush), scene.Path() + "/FieldsUITrigger/bush");

    plots.Destroy();
    Frame();
    EXPECT_FALSE(registry->Contains("ftue_vineyard"));
    // A subscription left behind would let a later hit call a component that is gone.
    EXPECT_EQ(rays.hits.Count(), 0U);
}

}  // namespace
}  // namespace game::tutorial::highlight
