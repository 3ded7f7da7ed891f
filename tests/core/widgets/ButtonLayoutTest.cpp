#include <gtest/gtest.h>

#include <vector>

#include <glm/glm.hpp>

#include "core/support/InterfaceFixture.h"
#include "core/widgets/ButtonVariants.h"
#include "core/widgets/SpamBuyButton.h"
#include "engine/ui/Panel.h"

namespace core::widgets {
namespace {

class CountingSound : public UISoundManager {
public:
    using UISoundManager::UISoundManager;
    void ToggleClickSound() override { ++clicks; }
    int clicks = 0;
};

class ButtonTest : public test::InterfaceFixture {
protected:
    ButtonTest() { container.Bind<UISoundManager>().FromInstance(sound); }

    ButtonWithText& MakeButton() {
        auto* button = Build("Templates/Button").GetComponent<ButtonWithText>();
        Frame();
        return *button;
    }
    float Scale(ButtonLayout& button) const { return button.GetTransform().LocalScale().x; }
    void Down(ButtonLayout& button) { button.Button()->OnPointerDown({}); }
    void Up(ButtonLayout& button) { button.Button()->OnPointerUp({}); }
    void SlideOff(ButtonLayout& button) { button.Button()->OnPointerExit({}); }

    SoundConfig config;
    CountingSound sound{engine::Named<"UISoundSource", engine::Audio&>(engine.Services().audio), config,
                        engine.Services().random};
};

TEST_F(ButtonTest, APressShrinksAReleaseSpringsBackAndClicksOnce) {
    ButtonWithText& button = MakeButton();
    Down(button);
    Frames(0.1);
    EXPECT_NEAR(Scale(button), 0.925F, 1e-4);
    Up(button);
    EXPECT_EQ(sound.clicks, 1);
    float highest = 0;
    for (int i = 0; i < 12; ++i) {
        Frame(0.01);
        highest = std::max(highest, Scale(button));
    }
    EXPECT_GT(highest, 1.06F);  // on its way to 1.075, which it reaches in the frame that sets it back to 1
    EXPECT_LE(highest, 1.075F + 1e-4F);
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1.0F));
}

TEST_F(ButtonTest, ANonInteractableButtonNeitherAnimatesNorSoundsButStillInvokes) {
    ButtonWithText& button = MakeButton();
    int clicks = 0;
    button.AddOnClickListener(button, [&] { ++clicks; });
    button.SetInteractable(false);
    Down(button);
    Frames(0.1);
    Up(button);
    EXPECT_EQ(Scale(button), 1.0F);
    EXPECT_EQ(sound.clicks, 0);
    button.TryInvoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleaseRestoresTheSizeOfAButtonThatTurnedOffWhileHeld) {
    ButtonWithText& button = MakeButton();
    Down(button);
    Frames(0.1);
    button.SetInteractable(false);
    Up(button);
    Frames(0.2);
    EXPECT_EQ(button.GetTransform().LocalScale(), glm::vec3(1.0F));
    EXPECT_EQ(sound.clicks, 0);
}

TEST_F(ButtonTest, InteractableModesRecolourOrSwapPictures) {
    ButtonWithText& button = MakeButton();
    auto* panel = button.GetSceneObject().GetComponent<engine::ui::Panel>();
    auto* icon = button.GetSceneObject().GetTransform().Find("Icon")->Object().GetComponent<engine::ui::Image>();
    button.SetInteractable(false);  // both modes on: colours only
    EXPECT_EQ(panel->Colour(), glm::vec4(128 / 255.0F, 128 / 255.0F, 128 / 255.0F, 1));
    EXPECT_EQ(icon->Sprite(), "Icons/Coin");
    button.useInteractableMode = false;
    button.SetInteractable(true);
    EXPECT_EQ(icon->Sprite(), "Icons/Coin");
    button.SetInteractable(false);
    EXPECT_EQ(icon->Sprite(), "Icons/Grey");
}

class SpamTest : public ButtonTest {
protected:
    SpamTest() {
        // The levels the game's configuration holds.
        config.SpamLevels = {{0.5F, 1}, {2, 2}, {4, 4}};
        config.ClickInterval = 0.2F;
    }
    SpamBuyButton& Hold(ButtonLayout& button) {
        auto& spam = button.GetSceneObject().AddComponent<SpamBuyButton>();
        engine::AssetRef<SpamButtonConfig> ref(&config);
        spam.SetConfig(ref, button);
        button.AddOnClickListener(button, [this] { clickFrames.push_back(frame); });
        return spam;
    }
    /// Frames of 1/16 s, which add up exactly.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            Frame(1.0 / 16);
        }
    }
    SpamButtonConfig config;
    int frame = 0;
    std::vector<int> clickFrames;  // the frame of each click, once per click
};

TEST_F(SpamTest, AHeldButtonRepeatsFasterTheLongerItIsHeld) {
    // The two configurations the game ships: the build button's and the upgrade button's. Past the first level's
    // delay the first click comes, then one every 0.25 s: the first frame on which more than 0.2 s have passed since
    // the last repeat. Held past the second level each repeat clicks twice, past the third four times.
    struct Case {
        std::vector<SpamButtonConfig::SpamLevel> levels;
        int first;
        int twice;
        int fourTimes;
        int last;
    };
    const Case cases[] = {
        {{{0.5F, 1}, {2, 2}, {4, 4}}, 9, 33, 65, 77},
        {{{0.4F, 1}, {1.5F, 2}, {3, 4}}, 7, 27, 51, 79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        config.SpamLevels = c.levels;
        frame = 0;
        clickFrames.clear();
        ButtonWithText& button = MakeButton();
        Hold(button);
        Down(button);
        Run(80);  // 5 s
        std::vector<int> expected;
        for (int at = c.first; at <= c.last; at += 4) {
            expected.insert(expected.end(), at < c.twice ? 1 : at < c.fourTimes ? 2 : 4, at);
        }
        EXPECT_EQ(clickFrames, expected);

        Up(button);
        const std::size_t released = clickFrames.size();
        Run(8);
        EXPECT_EQ(clickFrames.size(), released) << "no repeat once released";
        Down(button);  // from the first level again, and at once past the delay since the last repeat is long over
        const int downAt = frame;
        Run(9);
        EXPECT_EQ(clickFrames.size(), released + 1);
        EXPECT_EQ(clickFrames.back(), downAt + c.first);
        Up(button);
    }
}

TEST_F(SpamTest, RepeatsStopWhileAConditionFailsAndHidingCountsAsRelease) {
    ButtonWithText& button = MakeButton();
    SpamBuyButton& spam = Hold(button);
    struct Gate : conditions::UnitLogic {
        void Set(bool open) { SetIsAvailable(open); }
    };
    auto gate = std::make_shared<Gate>();
    auto sequence = std::make_shared<conditions::SequenceLogic>();
    sequence->Add(gate);
    button.InvokableList.push_back(sequence);
    Down(button);
    Frames(0.6, 0.05);
    EXPECT_EQ(clickFrames.size(), 0U);
    gate->Set(true);
    Frame(0.05);  // the first frame the conditions hold repeats at once
    EXPECT_EQ(clickFrames.size(), 1U);

    button.GetSceneObject().SetActive(false);
    EXPECT_FALSE(spam.IsDown());
    button.GetSceneObject().SetActive(true);
    Frames(1.0, 0.05);
    EXPECT_EQ(clickFrames.size(), 1U);  // shown again, it does not click by itself
}

TEST_F(SpamTest, AFingerSlidingOffTheButtonLetsGoOfIt) {
    ButtonWithText& button = MakeButton();
    SpamBuyButton& spam = Hold(button);
    Down(button);
    Run(12);  // 0.75 s: past the first level's delay
    const std::size_t held = clickFrames.size();
    EXPECT_GT(held, 0U);
    SlideOff(button);
    EXPECT_FALSE(spam.IsDown());
    Run(48);  // 3 s with the finger still down, elsewhere
    EXPECT_EQ(clickFrames.size(), held) << "no repeat once the finger left the button";
    Up(button);
    Down(button);
    Run(9);
    EXPECT_EQ(clickFrames.size(), held + 1) << "a new press repeats again";
}

TEST(SpamButtonConfigTest, LevelsCountFromTheStartAndRoundUp) {
    SpamButtonConfig config;
    config.SpamLevels = {{0.5F, 1}, {2, 2.5F}};
    EXPECT_EQ(config.GetLevelFor(0.4F), 1);
    EXPECT_EQ(config.GetLevelFor(3), 2.5F);
    config.SpamLevels.clear();
    EXPECT_THROW(config.MinimalDelay(), std::logic_error);
}

}  // namespace
}  // namespace core::widgets
