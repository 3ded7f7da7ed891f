/*
 * Hands out phrases tap by tap: with two phrases, a listener and auto-hide, taps one and two show
 * them and tap three ends the dialog.
 */
#include "game/tutorial/dialog/DialogModel.h"

namespace game::tutorial::dialog {

void DialogModel::OnClick() {
    const std::shared_ptr<DialogModel> keep = weak_from_this().lock();
    if (_phrases.empty() && _autoHide) {
        _onDispose.Raise();
    }
    // With no listener the phrase stays queued for a later tap.
    if (_onNextPhrase.Count() > 0 && !_phrases.empty()) {
        std::string phrase = std::move(_phrases.front());
        _phrases.pop_front();
        _onNextPhrase.Raise(phrase);
    }
}

}  // namespace game::tutorial::dialog
