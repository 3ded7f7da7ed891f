#pragma once

#include <string>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/runtime/Tweens.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/tutorial/dialog/DialogPresenter.h"

namespace screens::dialog {

/// The speech panel: the mascot, a label that types each phrase out at a steady pace, and a tap area over the
/// whole screen. A tap while a phrase types shows it whole; a tap on a whole phrase asks for the next one.
class DialogView : public core::layouts::Layout, public game::tutorial::dialog::IDialogView {
public:
    /// Seconds a character of a phrase takes to appear; every character of the phrase counts, its tags too.
    static constexpr double SecondsPerCharacter = 0.03;

    void Describe(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;

    engine::Event<>& OnClick() override { return _onClick; }
    void NextPhrase(const std::string& phrase) override;
    void Dispose() override;

    /// What the tap area does.
    void OnButtonClick();
    bool Typing() const { return _textTween.Alive(); }
    const std::string& Phrase() const { return _phrase; }
    engine::ui::Text* Label() const { return dialogText.Get(); }

private:
    engine::Event<> _onClick;
    engine::Ref<engine::ui::Text> dialogText;
    engine::Ref<core::widgets::ButtonLayout> button;
    engine::TweenHandle _textTween;
    std::string _phrase;
    bool _disposed = false;
};

}  // namespace screens::dialog
