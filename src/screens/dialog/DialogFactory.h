#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/layouts/ILayoutBuilderService.h"
#include "game/tutorial/dialog/DialogPresenter.h"
#include "game/tutorial/dialog/DialogsConfig.h"
#include "game/tutorial/dialog/IDialogFactory.h"

namespace screens::dialog {

/// Builds a dialog from its configuration: the phrases with the highlight colour put in, a speech panel from the
/// configured template under the dialogs' root, the model and the presenter that joins them. It keeps each presenter
/// until the presenter is disposed; nothing else holds it. An unknown key, or a template whose root is no speech
/// panel, is an error.
class DialogFactory : public game::tutorial::dialog::IDialogFactory, public engine::Owner {
public:
    DialogFactory(core::layouts::ILayoutBuilderService& layoutBuilderService, core::layouts::ILayout& root,
                  const game::tutorial::dialog::DialogsConfigSO& dialogsConfigSo)
        : _layoutBuilderService(layoutBuilderService), _root(root), _dialogsConfigSo(dialogsConfigSo) {}

    std::shared_ptr<game::tutorial::dialog::IDialogModel> Create(const std::string& key, bool autoHide) override;
    std::size_t LivePresenters() const { return _presenters.size(); }

private:
    void Release(const game::tutorial::dialog::DialogPresenter* presenter);

    core::layouts::ILayoutBuilderService& _layoutBuilderService;
    core::layouts::ILayout& _root;
    const game::tutorial::dialog::DialogsConfigSO& _dialogsConfigSo;
    std::vector<std::shared_ptr<game::tutorial::dialog::DialogPresenter>> _presenters;
};

}  // namespace screens::dialog
