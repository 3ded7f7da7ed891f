#pragma once

#include <memory>
#include <string>

#include "game/tutorial/dialog/DialogModel.h"

namespace game::tutorial::dialog {

/// Builds a dialog on screen by its key and hands back its model. An unknown key is an error.
class IDialogFactory {
public:
    virtual ~IDialogFactory() = default;
    virtual std::shared_ptr<IDialogModel> Create(const std::string& key, bool autoHide) = 0;
};

}  // namespace game::tutorial::dialog
