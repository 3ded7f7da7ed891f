#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"
#include "game/tutorial/dialog/DialogModel.h"

namespace game::tutorial::dialog {

/// The speech panel as the presenter drives it: it shows a phrase, reports taps and goes away when disposed.
class IDialogView {
public:
    virtual ~IDialogView() = default;
    virtual engine::Event<>& OnClick() = 0;
    virtual void NextPhrase(const std::string& phrase) = 0;
    virtual void Dispose() = 0;
};

/// Joins a dialog's model and view: phrases go to the view, taps to the model, and the model's end disposes both
/// the presenter and the view. It keeps the model alive, and whoever made it keeps it until it is disposed
/// (`OnDisposed` says when); the view is held by a checked handle, since the scene may take it first.
class DialogPresenter : public engine::Owner, public std::enable_shared_from_this<DialogPresenter> {
public:
    DialogPresenter(std::shared_ptr<IDialogModel> dialogModel, IDialogView& dialogView,
                    std::shared_ptr<engine::Life> viewLife);

    void Dispose();
    bool Disposed() const { return _disposed; }

    engine::Event<> OnDisposed;

private:
    std::shared_ptr<IDialogModel> _dialogModel;
    IDialogView* _dialogView;
    std::shared_ptr<engine::Life> _viewLife;
    bool _disposed = false;
};

}  // namespace game::tutorial::dialog
