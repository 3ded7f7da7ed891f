/*
 * Puts the interface scene's root layouts and click blocker, the layout builder and the window
 * services into the container. Everything hangs on order: the scene's instances come first, then
 * the builder, then each window entry's own binding, and last the window service and the
 * prebuilder. A missing scene reference stops the install before anything is bound.
 */
#include "screens/windows/UIServicesInstaller.h"

#include "core/layouts/LayoutBuilderService.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "screens/windows/CommonUIService.h"
#include "screens/windows/GameWindows.h"
#include "screens/windows/WindowPrebuilder.h"

namespace screens::windows {

void UIServicesInstaller::Describe(engine::Fields& f) {
    f("_mainRoot", _mainRoot);
    f("_commonRoot", _commonRoot);
    f("_popupRoot", _popupRoot);
    f("_blockClickLayout", _blockClickLayout);
    f("_lootboxRootLayout", _lootboxRootLayout);
}

void UIServicesInstaller::InstallBindings(engine::Container& container) {
    // Checked together before the first binding, because each FromInstance below dereferences its
    // reference.
    if (!_mainRoot || !_commonRoot || !_popupRoot || !_blockClickLayout || !_lootboxRootLayout) {
        throw engine::InjectionError("UIServicesInstaller on " + engine::ScenePath(Object()) +
                                     " needs its main, common, pop-up and lootbox roots and its click blocker");
    }
    container.Bind<core::widgets::MainRootLayout>().FromInstance(*_mainRoot);
    container.Bind<core::widgets::CommonRootLayout>().FromInstance(*_commonRoot);
    container.Bind<core::widgets::LootboxRootLayout>().FromInstance(*_lootboxRootLayout);
    container.Bind<core::widgets::PopupRootLayout>().FromInstance(*_popupRoot);
    container.Bind<core::widgets::BlockClickLayout>().FromInstance(*_blockClickLayout);

    container.Bind<core::layouts::ILayoutBuilderService, core::layouts::LayoutBuilderService>().NonLazy();

    // The windows come between the builder and the service, which registers them in its `Initialize`.
    if (const auto* windows = container.TryResolve<GameWindows>()) {
        for (const GameWindows::Entry& entry : windows->Entries()) {
            entry.bind(container);
        }
    }

    container.Bind<CommonUIService, core::windows::BaseCommonUIService>().NonLazy();
    // Resolving here builds the service during the install instead of waiting for the container's
    // later pass over NonLazy bindings.
    container.Resolve<CommonUIService>();
    container.Bind<WindowPrebuilder>().NonLazy();
}

}  // namespace screens::windows
