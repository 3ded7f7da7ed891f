/*
 * Keeps a separate stack of opened windows for each layer number, driven by the windows' own
 * events. Opening hides the current top and pushes a command holding the window and its context. A
 * window that raises its close event comes back through the handler subscribed at registration,
 * which drops its entry and re-opens the one beneath. Windows are held by plain pointer or
 * reference, so they must outlive their registration and their stack entries.
 */
#include "core/windows/BaseCommonUIService.h"

#include "engine/assets/TypeRegistry.h"

namespace core::windows {

void BaseCommonUIService::InitShop(CommonWindow& shop, int layer, std::function<void()> onOpen,
                                   std::function<void()> onClose) {
    _windows[layer].push_back(&shop);
    StackIn(layer);
    if (onOpen) {
        shop.OnOpen.Subscribe(*this, std::move(onOpen));
    }
    if (onClose) {
        shop.OnClose.Subscribe(*this, std::move(onClose));
    }
    shop.OnClose.Subscribe(*this, [this, &shop, layer] { OnCloseWindow(shop, layer); });
}

CommonWindow& BaseCommonUIService::FindWindow(const std::type_info& type, int layer) const {
    auto windows = _windows.find(layer);
    if (windows != _windows.end()) {
        for (CommonWindow* window : windows->second) {
            // Compares the dynamic type, so a window of a class derived from the requested one
            // does not match.
            if (typeid(*window) == type) {
                return *window;
            }
        }
    }
    throw std::logic_error("no window " + engine::TypeNameOf(type) + " is registered in layer " +
                           std::to_string(layer));
}

collections::LStack<BaseCommonUIService::Entry>& BaseCommonUIService::StackIn(int layer) {
    return _stackCommonWindowInLayer[layer];
}

bool BaseCommonUIService::StackEmpty(int layer) const {
    auto stack = _stackCommonWindowInLayer.find(layer);
    return stack == _stackCommonWindowInLayer.end() || stack->second.Empty();
}

std::vector<BaseCommonUIService::Entry> BaseCommonUIService::StackOf(int layer) const {
    auto stack = _stackCommonWindowInLayer.find(layer);
    if (stack == _stackCommonWindowInLayer.end()) {
        return {};
    }
    return {stack->second.begin(), stack->second.end()};
}

void BaseCommonUIService::OpenWindow(CommonWindow& window, std::shared_ptr<WindowContext> context, int layer) {
    // Two null triggers would also compare equal, so the null test keeps a window without a
    // trigger from being refused as a repeated tap.
    if (context->WindowTrigger() != nullptr && context->WindowTrigger() == window.WindowTrigger()) {
        return;
    }
    collections::LStack<Entry>& stack = StackIn(layer);
    if (!stack.Empty()) {
        Entry top = stack.Peek();
        top->Hide();
    }
    if (window.IsOpen()) {
        window.Hide();
    }
    // Pushed before opening, so a window that closes itself during `OpenShop` already has an entry
    // for `OnCloseWindow` to remove.
    stack.Push(std::make_shared<OpenWindowCommand>(*this, window, context));
    window.OpenShop(context);
    OnOpenWindow(window, context, layer);
}

bool BaseCommonUIService::OnCloseWindow(CommonWindow& window, int layer) {
    collections::LStack<Entry>& stack = StackIn(layer);
    for (std::size_t i = stack.Count(); i-- > 0;) {
        if (&stack[i]->GetCommonWindow() != &window) {
            continue;
        }
        // Worked out before the removal changes the count: with three entries, i = 2 is the top
        // and uncovers the next, while i = 1 is removed without re-opening anything.
        const bool wasTop = i + 1 == stack.Count();
        stack.RemoveAt(i);
        if (wasTop && !stack.Empty()) {
            Entry top = stack.Peek();  // kept: the window may close itself again while it opens
            top->Open();
        }
        return true;
    }
    return false;
}

void BaseCommonUIService::CloseWindowsInLayer(int layer) {
    collections::LStack<Entry>& stack = StackIn(layer);
    // Closing the top can re-open the window beneath through `OnCloseWindow`, so the top is read
    // afresh on each pass.
    while (!stack.Empty()) {
        Entry top = stack.Peek();
        top->GetCommonWindow().Close();
        // A window that closes without saying so would stay on top for ever; its entry goes here instead.
        if (!stack.Empty() && stack.Peek() == top) {
            stack.RemoveAt(stack.Count() - 1);
        }
    }
    stack.Clear();
}

}  // namespace core::windows
