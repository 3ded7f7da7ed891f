#pragma once

#include <memory>

#include "core/layouts/ILayoutBuilderService.h"
#include "core/widgets/RootLayouts.h"
#include "core/widgets/ShopLayout.h"
#include "core/windows/CommonWindow.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Tweens.h"

namespace screens::vineyard {

/// The fields window: the tabbed layout of style "FieldWindow", built under the common root at its first opening and
/// then only switched on (growing from 0.8 to full size while the root fades in, over 0.2 s) and off.
class FieldsWindowFactory : public core::windows::CommonWindow {
public:
    static constexpr const char* Style = "FieldWindow";
    static constexpr double AnimDuration = 0.2;

    ENGINE_INJECT(FieldsWindowFactory(core::layouts::ILayoutBuilderService& layoutBuilderService,
                                      core::widgets::CommonRootLayout& rootLayout, engine::Tweens& tweens))
        : _layoutBuilderService(layoutBuilderService), _rootLayout(rootLayout), _tweens(tweens) {}

    void OpenShop(std::shared_ptr<core::windows::WindowContext> context) override;
    void Close() override;
    void Hide() override;

    /// Null until the first opening.
    core::widgets::ShopLayout* Layout() const { return _layout.Get(); }

private:
    void Build();
    void Show();
    void SwitchOff();

    core::layouts::ILayoutBuilderService& _layoutBuilderService;
    core::widgets::CommonRootLayout& _rootLayout;
    engine::Tweens& _tweens;
    engine::Ref<core::widgets::ShopLayout> _layout;
    engine::TweenHandle _scale;
};

}  // namespace screens::vineyard
