#pragma once

namespace core {

/// Something a button runs when tapped, made by whoever fills the button: a side-panel slot opens a window with it.
class IActionCommand {
public:
    virtual ~IActionCommand() = default;
    virtual void Execute() = 0;
};

}  // namespace core
