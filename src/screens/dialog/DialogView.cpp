/*
 * Types a phrase into the label with a tween and turns taps into either finishing that tween or
 * raising the click event. The tween's being alive is what tells the two cases apart.
 */
#include "screens/dialog/DialogView.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiTweens.h"

namespace screens::dialog {

void DialogView::Describe(engine::Fields& f) {
    f("dialogText", dialogText);
    f("button", button);
}

void DialogView::Start() {
    if (button) {
        button->AddOnClickListener(*this, [this] { OnButtonClick(); });
    }
}

void DialogView::OnButtonClick() {
    if (_textTween.Alive()) {
        if (dialogText) {
            dialogText->SetText(_phrase);
        }
        _textTween.Kill(true);
        return;
    }
    _onClick.Raise();
}

void DialogView::NextPhrase(const std::string& phrase) {
    _phrase = phrase;
    // The old reveal ends before the label is cleared, so it cannot write over the new phrase.
    _textTween.Kill(true);
    engine::ui::Text* label = dialogText.Get();
    if (!label) {
        return;
    }
    label->SetText(std::string());
    // Forty code points at 0.03 seconds each take 1.2 seconds; the linear ease below keeps that
    // pace even.
    const double duration = engine::ui::CountCodePoints(phrase) * SecondsPerCharacter;
    _textTween = engine::ui::Reveal(Object().GetScene().Services().tweens, *label, phrase, duration);
    _textTween.SetEase(engine::Ease::Linear);
}

void DialogView::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    _textTween.Kill(true);
    Destroy();
}

void DialogView::OnDestroy() {
    _textTween.Kill();
    Layout::OnDestroy();
}

}  // namespace screens::dialog
