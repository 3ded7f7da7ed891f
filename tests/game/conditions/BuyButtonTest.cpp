/*
 * Ties a real button to a price condition and checks its interactable state and its panel's colour
 * as the wallet changes. A coin amount goes into the wallet, the condition inside the sequence
 * judges it again, and the sequence passes its verdict to the button through the subscription. The
 * last step disposes the sequence and shows that this path is cut.
 */
#include <gtest/gtest.h>

#include "core/support/InterfaceFixture.h"
#include "core/widgets/ButtonVariants.h"
#include "engine/ui/Panel.h"
#include "game/conditions/GameState.h"

namespace {

/// A price button as shops and building panels make one: the wallet condition alone in a sequence, whose every
/// announcement sets the button's interactable state.
class BuyButton : public core::test::InterfaceFixture {
protected:
    core::widgets::ButtonWithText& MakeButton(double price) {
        auto* button = Build("Templates/Button").GetComponent<core::widgets::ButtonWithText>();
        Frame();
        // Kept in the fixture, so the sequence outlives this call and the test can dispose it. A
        // second button made in the same test would replace it.
        _price = std::make_shared<core::conditions::SequenceLogic>();
        _price->Add(state.factory.CreateCheckerResource("resources/soft", price));
        _price->OnChangeAvailable.Subscribe(*button, [button](bool can) { button->SetInteractable(can); });
        // The check comes after the subscription, so its verdict sets the button's opening state.
        // Checked earlier, it would have no listener to tell.
        _price->Check(true);
        return *button;
    }
    glm::vec4 Colour(core::widgets::ButtonLayout& button) {
        return button.GetSceneObject().GetComponent<engine::ui::Panel>()->Colour();
    }
    void Earn(double amount) { state.wallet.Add("resources/soft", amount, "test", "test"); }
    void Spend(double amount) { state.wallet.Substract("resources/soft", amount, "test", "test"); }

    engine::MemoryPreferences preferences;
    game_test::GameState state{preferences};
    std::shared_ptr<core::conditions::SequenceLogic> _price;
};

TEST_F(BuyButton, EnablesAsTheWalletReachesExactlyThePriceAndGreysBelowIt) {
    const glm::vec4 grey(128 / 255.0F, 128 / 255.0F, 128 / 255.0F, 1);
    core::widgets::ButtonWithText& button = MakeButton(250);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(Colour(button), grey);

    Earn(249.5);
    EXPECT_FALSE(button.Interactable());
    // Both 249.5 and 0.5 are exact in binary, so the sum is exactly 250 and the check of the
    // boundary does not hang on rounding.
    Earn(0.5);
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(Colour(button), glm::vec4(1));
    Spend(0.5);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(Colour(button), grey);

    _price->Dispose();  // the panel closes: later changes no longer reach the button
    // The wallet now holds 349.5, well above the price, so a subscription still alive would enable
    // the button.
    Earn(100);
    EXPECT_FALSE(button.Interactable());
}

}  // namespace
