/*
 * Turns a dialog key into a running dialog: it looks up the configuration, builds the view under
 * the root and joins model and view through a presenter. The caller receives only the model, while
 * the presenter stays in this factory's list until its disposal event removes it.
 */
#include "screens/dialog/DialogFactory.h"

#include <algorithm>
#include <stdexcept>

#include "screens/dialog/DialogView.h"

namespace screens::dialog {

using game::tutorial::dialog::DialogModel;
using game::tutorial::dialog::DialogPresenter;

std::shared_ptr<game::tutorial::dialog::IDialogModel> DialogFactory::Create(const std::string& key, bool autoHide) {
    const game::tutorial::dialog::DialogConfig* config = _dialogsConfigSo.Find(key);
    if (!config) {
        throw std::runtime_error("No dialog is configured under \"" + key + "\"");
    }
    const engine::SceneTemplate* viewTemplate = _dialogsConfigSo.ViewTemplate();
    if (!viewTemplate) {
        throw std::runtime_error("The dialogs' configuration names no speech panel");
    }
    auto* view = _layoutBuilderService.BuildLayout<DialogView>(_root, *viewTemplate);
    if (!view) {
        throw std::runtime_error("The dialogs' template " + viewTemplate->Path() + " is no speech panel");
    }
    auto model = std::make_shared<DialogModel>(config->GetPhrases(_dialogsConfigSo), autoHide);
    auto presenter = std::make_shared<DialogPresenter>(model, *view, view->GetLife());
    const DialogPresenter* raw = presenter.get();
    // The raw pointer serves only for comparison in Release; capturing the shared pointer would
    // make the presenter's own event keep it alive.
    presenter->OnDisposed.Subscribe(*this, [this, raw] { Release(raw); });
    _presenters.push_back(std::move(presenter));
    return model;
}

void DialogFactory::Release(const DialogPresenter* presenter) {
    std::erase_if(_presenters, [presenter](const std::shared_ptr<DialogPresenter>& live) {
        // Presenters already disposed are swept out in the same pass.
        return live.get() == presenter || live->Disposed();
    });
}

}  // namespace screens::dialog
