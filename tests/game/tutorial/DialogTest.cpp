/*
 * Plays a DialogModel through a DialogPresenter against a fake view, then checks the texts that
 * DialogsConfigSO hands out. A tap on the view travels through the presenter to the model, which
 * answers with the next phrase or with its end. The end disposes the view and, in the fixture,
 * releases the presenter too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/tutorial/dialog/DialogModel.h"
#include "game/tutorial/dialog/DialogPresenter.h"
#include "game/tutorial/dialog/DialogsConfig.h"

namespace game::tutorial::dialog {
namespace {

/// A speech panel that notes what it is shown; the test taps it.
class FakeView : public IDialogView, public engine::Owner {
public:
    engine::Event<>& OnClick() override { return click; }
    void NextPhrase(const std::string& phrase) override { shown.push_back(phrase); }
    void Dispose() override { ++disposed; }
    void Tap() { click.Raise(); }

    engine::Event<> click;
    std::vector<std::string> shown;
    int disposed = 0;
};

struct Dialog : ::testing::Test {
    std::shared_ptr<DialogModel> Show(std::deque<std::string> phrases, bool autoHide = true) {
        auto model = std::make_shared<DialogModel>(std::move(phrases), autoHide);
        presenter = std::make_shared<DialogPresenter>(model, view, view.GetLife());
        // Subscribed before the first click because a dialog without phrases ends within that
        // click.
        model->OnDispose().Subscribe(step, [this] {
            ++ends;
            presenter.reset();  // the presenter's maker lets go inside the model's own notification
        });
        // Stands in for the opening of the dialog: it brings up the first phrase without a tap, so
        // three phrases need two more taps and the third tap ends it.
        model->OnClick();
        return model;
    }

    FakeView view;
    std::shared_ptr<DialogPresenter> presenter;
    engine::Owner step;
    int ends = 0;
};

TEST_F(Dialog, EachTapShowsTheNextPhraseAndTheTapAfterTheLastEndsItOnce) {
    Show({"one", "two", "three"});
    EXPECT_EQ(view.shown, (std::vector<std::string>{"one"}));
    view.Tap();
    view.Tap();
    EXPECT_EQ(view.shown, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(ends, 0);
    view.Tap();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(view.disposed, 1);
    view.Tap();  // the view no longer reaches the model
    EXPECT_EQ(ends, 1);
}

TEST_F(Dialog, ADialogOfNoPhrasesEndsOnItsFirstClickAndOneThatDoesNotHideNeverEnds) {
    Show({});
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(view.shown.empty());

    ends = 0;
    FakeView other;
    auto model = std::make_shared<DialogModel>(std::deque<std::string>{"only"}, false);
    DialogPresenter kept(model, other, other.GetLife());
    // The first click shows the only phrase. The other two find nothing left, and with hiding
    // switched off they neither show it again nor end the dialog.
    model->OnClick();
    model->OnClick();
    model->OnClick();
    EXPECT_EQ(other.shown, (std::vector<std::string>{"only"}));
    EXPECT_FALSE(kept.Disposed());
}

TEST(DialogsConfig, PhrasesTakeTheHighlightColourAndTheFirstOfTwoEqualKeysWins) {
    DialogsConfigSO config;
    // Both keys are equal on purpose: finding the two phrases of the first entry shows that the
    // second did not replace it.
    config.SetDialogs({{"hello", {"<color1>Hi</color> and <color1>you</color>", "plain"}}, {"hello", {"second"}}},
                      glm::vec4(1, 0, 0, 0.5F), nullptr);
    // Red 1 becomes FF and the zeros become 00. The alpha of 0.5 has no part in the text.
    EXPECT_EQ(config.GetHexColor1(), "FF0000");
    const DialogConfig* found = config.Find("hello");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetPhrases(config),
              (std::deque<std::string>{"<color=#FF0000>Hi</color> and <color=#FF0000>you</color>", "plain"}));
    // Keys are compared with regard to case.
    EXPECT_EQ(config.Find("Hello"), nullptr);
}

}  // namespace
}  // namespace game::tutorial::dialog
