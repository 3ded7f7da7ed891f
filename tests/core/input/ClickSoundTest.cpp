/*
 * Checks click sounds at two levels: the sound manager the container supplies, and a kit button
 * pressed by a tap on the screen. The second test binds a counting manager in a child container
 * and creates the button from that container, so the button's clicks reach the counter. A listener
 * on the same button shows that the press also invokes its action.
 */
#include <gtest/gtest.h>

#include "core/support/TouchWorld.h"
#include "core/widgets/ButtonVariants.h"
#include "engine/scene/SceneTemplate.h"

namespace core::test {
namespace {

// Counts clicks instead of playing them, and inherits the constructors so that it is built from
// the same dependencies.
class CountingSound : public widgets::UISoundManager {
public:
    using UISoundManager::UISoundManager;
    void ToggleClickSound() override { ++clicks; }
    int clicks = 0;
};

class ClickSounds : public TouchWorld {};

TEST_F(ClickSounds, TheTapRoutingInstallerWiresTheConfiguredClicks) {
    auto& sound = container.Resolve<widgets::UISoundManager>();
    for (int i = 0; i < 16; ++i) {  // both clips, by the seeded chance
        sound.ToggleClickSound();
    }
    EXPECT_EQ(engine.Services().diagnostics.ErrorCount(), 0);
}

TEST_F(ClickSounds, AKitButtonPressedThroughTheScreenClicksOnce) {
    engine::EngineServices& s = engine.Services();
    CountingSound counting{engine::Named<"UISoundSource", engine::Audio&>(s.audio), *sounds, s.random};
    engine::Container& interface =
        container.CreateChild(engine::ContainerOptions{.name = "interface", .scene = &World()});
    // Bound before the button is instantiated from this container, so the counter is what its
    // dependencies resolve to.
    interface.Bind<widgets::UISoundManager>().FromInstance(counting);
    interface.Start();

    engine::SceneObject& canvas = World().CreateObject("Canvas");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    auto* source = s.assets.Load<engine::SceneTemplate>("Templates/Kit/Buttons/GreenButton");
    ASSERT_NE(source, nullptr);
    engine::SceneObject& made = World().Instantiate(*source, &canvas.GetTransform(), interface);
    auto* button = made.GetComponent<widgets::ButtonWithText>();
    ASSERT_NE(button, nullptr);
    int invoked = 0;
    button->AddOnClickListener(*button, [&] { ++invoked; });
    Frame();

    Tap(Screen / 2.0F);
    // A tap is a press and a release, yet it must sound once and invoke the listener once.
    EXPECT_EQ(counting.clicks, 1);
    EXPECT_EQ(invoked, 1);
}

}  // namespace
}  // namespace core::test
