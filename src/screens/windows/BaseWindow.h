#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "core/widgets/TapLayout.h"
#include "core/windows/CommonWindow.h"
#include "engine/scene/Ref.h"

namespace screens::windows {

/// A window built anew at every opening, for the world object in its context, and destroyed when it closes or is
/// hidden: the building panel, whose content is one building's. It records the object it is open for, so that the
/// window service ignores a second tap on the same one. A tab panel's close button closes it.
template <class TLayout>
class BaseWindow : public core::windows::CommonWindow {
public:
    BaseWindow(core::widgets::CommonRootLayout& commonRootLayout, core::layouts::ILayoutBuilderService& layoutBuilder,
               std::string style = "Default")
        : _commonRootLayout(commonRootLayout), _layoutBuilderService(layoutBuilder), _style(std::move(style)) {}

    void OpenShop(std::shared_ptr<core::windows::WindowContext> context) override {
        _windowContext = std::move(context);
        SetWindowTrigger(_windowContext ? _windowContext->WindowTrigger() : nullptr);
        SetOpen(true);
        ConstructUi();
        OnOpen.Raise();
    }
    void Close() override {
        if (!IsOpen()) {
            return;
        }
        Wipe();
        OnClose.Raise();
    }
    void Hide() override {
        Wipe();
        OnHidden.Raise();
    }

    TLayout* TabContainerLayout() const { return _layout.Get(); }
    const std::shared_ptr<core::windows::WindowContext>& Context() const { return _windowContext; }

protected:
    virtual void ConstructUi() {
        TLayout& layout = _layoutBuilderService.template BuildLayoutOfType<TLayout>(_commonRootLayout, _style);
        _layout = &layout;
        if constexpr (std::is_base_of_v<core::widgets::TapLayout, TLayout>) {
            layout.AddCloseListener([this] { Close(); });
        }
    }
    virtual void WipeLayout() {}

private:
    void Wipe() {
        if (TLayout* layout = _layout.Get()) {
            layout->Destroy();
        }
        _layout = nullptr;
        WipeLayout();
        SetWindowTrigger(nullptr);
        SetOpen(false);
    }

    core::widgets::CommonRootLayout& _commonRootLayout;
    core::layouts::ILayoutBuilderService& _layoutBuilderService;
    std::string _style;
    std::shared_ptr<core::windows::WindowContext> _windowContext;
    engine::Ref<TLayout> _layout;
};

}  // namespace screens::windows
