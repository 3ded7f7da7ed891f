#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "core/collections/LStack.h"
#include "core/windows/OpenWindowCommand.h"

namespace engine {
class SceneObject;
}

namespace core::windows {

/// The window service: per interface layer, the windows registered there and a stack of those opened. Opening a
/// window hides the one on top; closing the top one re-opens the one beneath with the context it had. What a game
/// does around that (a click blocker, events) it adds in `OnOpenWindow` and `OnCloseWindow`.
class BaseCommonUIService : public engine::Owner {
public:
    using Entry = std::shared_ptr<OpenWindowCommand>;

    virtual ~BaseCommonUIService() = default;

    /// Registers `shop` in `layer` and subscribes `onOpen`, `onClose` and then the service's own close handling
    /// to the window, so that a window's own `onClose` runs before the stack changes.
    void InitShop(CommonWindow& shop, int layer, std::function<void()> onOpen, std::function<void()> onClose);

    /// Opens the first window of `layer` whose type is exactly `T`.
    template <class T>
    void OpenWindow(std::shared_ptr<WindowContext> context, int layer) {
        OpenWindow(FindWindow(typeid(T), layer), std::move(context), layer);
    }
    virtual void OpenWindow(CommonWindow& window, std::shared_ptr<WindowContext> context, int layer);
    /// Closes the layer's windows, top first, and empties its stack.
    void CloseWindowsInLayer(int layer);
    void CloseWindow(CommonWindow& window) { window.Close(); }

    /// The layer's stack, top last; empty for a layer never used.
    std::vector<Entry> StackOf(int layer) const;

protected:
    /// Takes the window's entry nearest the top off the layer's stack and, when that was the top, re-opens the new
    /// top. A report for a window with no entry changes nothing and returns false.
    virtual bool OnCloseWindow(CommonWindow& window, int layer);
    virtual void OnOpenWindow(CommonWindow& window, const std::shared_ptr<WindowContext>& context, int layer) = 0;
    /// A world object that the player tapped, for a service that opens windows for such objects.
    virtual void OnRaycastHit(engine::SceneObject& /*hit*/) {}
    bool StackEmpty(int layer) const;

private:
    CommonWindow& FindWindow(const std::type_info& type, int layer) const;
    collections::LStack<Entry>& StackIn(int layer);

    std::map<int, std::vector<CommonWindow*>> _windows;
    std::map<int, collections::LStack<Entry>> _stackCommonWindowInLayer;
};

}  // namespace core::windows
