#pragma once

#include <memory>

#include "core/windows/CommonWindow.h"

namespace core::windows {

class BaseCommonUIService;

/// One entry of a layer's window stack: a window and the context it was opened with, to open it again with.
class OpenWindowCommand {
public:
    OpenWindowCommand(BaseCommonUIService& commonUIService, CommonWindow& commonWindow,
                      std::shared_ptr<WindowContext> windowContext)
        : _commonUIService(commonUIService), _commonWindow(commonWindow), _windowContext(std::move(windowContext)) {}

    CommonWindow& GetCommonWindow() const { return _commonWindow; }
    const std::shared_ptr<WindowContext>& GetWindowContext() const { return _windowContext; }

    void Open() { _commonWindow.OpenShop(_windowContext); }
    void Hide() {
        if (_commonWindow.IsOpen()) {
            _commonWindow.Hide();
        }
    }

private:
    BaseCommonUIService& _commonUIService;
    CommonWindow& _commonWindow;
    std::shared_ptr<WindowContext> _windowContext;
};

}  // namespace core::windows
