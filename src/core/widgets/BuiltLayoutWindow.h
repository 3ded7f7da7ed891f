#pragma once

#include <memory>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/ButtonVariants.h"
#include "core/windows/CommonWindow.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace core::widgets {

/// A window whose layout is built afresh, in one style under one root, at each opening and destroyed at each
/// closing or hiding, so that a re-opening from the window stack shows it built anew. Its close buttons close it.
template <class TLayout>
class BuiltLayoutWindow : public windows::CommonWindow {
public:
    static constexpr const char* Style = "Default";

    BuiltLayoutWindow(layouts::ILayout& root, layouts::ILayoutBuilderService& layoutBuilderService)
        : _root(root), _layoutBuilderService(layoutBuilderService) {}

    void OpenShop(std::shared_ptr<windows::WindowContext> context) override {
        DestroyLayout();
        _layout = &_layoutBuilderService.template BuildLayoutOfType<TLayout>(_root, Style);
        Fill(*_layout, std::move(context));
        for (auto* close : _layout->Object().template GetComponentsInChildren<CloseButtonLayout>(true)) {
            close->AddOnClickListener(*this, [this] { Close(); });
        }
        SetOpen(true);
        OnOpen.Raise();
    }
    void Close() override {
        BeforeClose();
        DestroyLayout();
        OnClose.Raise();
    }
    void Hide() override {
        DestroyLayout();
        OnHidden.Raise();
    }

    /// Null while closed.
    TLayout* Layout() const { return _layout.Get(); }

protected:
    /// Gives the new layout what it shows.
    virtual void Fill(TLayout& /*layout*/, std::shared_ptr<windows::WindowContext> /*context*/) {}
    /// Runs on a closing, before the layout goes.
    virtual void BeforeClose() {}

private:
    void DestroyLayout() {
        if (!_layout) {
            return;
        }
        for (auto* close : _layout->Object().template GetComponentsInChildren<CloseButtonLayout>(true)) {
            close->RemoveAllListeners();
        }
        _layout->Destroy();
        _layout = nullptr;
        SetOpen(false);
    }

    layouts::ILayout& _root;
    layouts::ILayoutBuilderService& _layoutBuilderService;
    engine::Ref<TLayout> _layout;
};

}  // namespace core::widgets
