/*
 * Relays phrases and taps between model and view until the model ends or Dispose is called. The
 * shared life of the view is tested before the view is touched, as the view may go first. Dispose
 * cuts the links and then announces the end.
 */
#include "game/tutorial/dialog/DialogPresenter.h"

#include <utility>

namespace game::tutorial::dialog {

DialogPresenter::DialogPresenter(std::shared_ptr<IDialogModel> dialogModel, IDialogView& dialogView,
                                 std::shared_ptr<engine::Life> viewLife)
    : _dialogModel(std::move(dialogModel)), _dialogView(&dialogView), _viewLife(std::move(viewLife)) {
    _dialogModel->OnNextPhrase().Subscribe(*this, [this](const std::string& phrase) {
        if (_viewLife && _viewLife->alive) {
            _dialogView->NextPhrase(phrase);
        }
    });
    _dialogView->OnClick().Subscribe(*this, [this] { _dialogModel->OnClick(); });
    _dialogModel->OnDispose().Subscribe(*this, [this] { Dispose(); });
}

void DialogPresenter::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before any outside call, so that a nested Dispose returns at once.
    _disposed = true;
    // A listener of OnDisposed may let go of the last owner; this holds the presenter until the
    // method returns.
    const std::shared_ptr<DialogPresenter> keep = weak_from_this().lock();
    _dialogModel->OnNextPhrase().Unsubscribe(*this);
    _dialogModel->OnDispose().Unsubscribe(*this);
    if (_viewLife && _viewLife->alive) {
        _dialogView->OnClick().Unsubscribe(*this);
        _dialogView->Dispose();
    }
    OnDisposed.Raise();
}

}  // namespace game::tutorial::dialog
