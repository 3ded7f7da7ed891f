#pragma once

#include <functional>
#include <memory>

#include "core/windows/WindowContext.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"

namespace core::windows {

/// A full-screen or pop-up panel that opens itself with a context, closes itself and hides itself under another
/// window. It says which through its events: `OnOpen` on opening, `OnClose` on closing, `OnHidden` when hidden.
class CommonWindow : public engine::Owner {
public:
    virtual ~CommonWindow() = default;

    engine::Event<> OnOpen;
    engine::Event<> OnClose;
    engine::Event<> OnHidden;

    virtual void OpenShop(std::shared_ptr<WindowContext> context) = 0;
    virtual void Close() = 0;
    virtual void Hide() = 0;

    bool IsOpen() const { return _isOpen; }
    /// The world object the window is open for, kept by the windows that record it.
    ShopTrigger* WindowTrigger() const { return _windowTrigger.Get(); }

protected:
    void SetOpen(bool open) { _isOpen = open; }
    void SetWindowTrigger(ShopTrigger* trigger) { _windowTrigger = trigger; }

private:
    bool _isOpen = false;
    engine::Ref<ShopTrigger> _windowTrigger;
};

/// The layout of a window that is given the context it was opened with.
class IContextLayout {
public:
    virtual ~IContextLayout() = default;
    virtual void SetContext(std::shared_ptr<WindowContext> context) = 0;
};

/// A window's close button, which the window wires to its `Close`.
class ICloseButtonLayout {
public:
    virtual ~ICloseButtonLayout() = default;
    virtual void AddOnClickListener(const engine::Owner& owner, std::function<void()> listener) = 0;
};

}  // namespace core::windows
