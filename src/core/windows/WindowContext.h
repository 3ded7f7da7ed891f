#pragma once

#include "core/windows/ShopTrigger.h"
#include "engine/scene/Ref.h"

namespace core::windows {

/// What a window is opened with: the world object it is open for, if any, and in subclasses the window's payload.
/// Shared between the caller, the window stack (which re-opens a window with it) and the window itself.
class WindowContext {
public:
    explicit WindowContext(ShopTrigger* windowTrigger = nullptr) : _windowTrigger(windowTrigger) {}
    virtual ~WindowContext() = default;

    ShopTrigger* WindowTrigger() const { return _windowTrigger.Get(); }

private:
    engine::Ref<ShopTrigger> _windowTrigger;
};

}  // namespace core::windows
