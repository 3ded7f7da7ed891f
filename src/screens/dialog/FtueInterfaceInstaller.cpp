/*
 * Binds the window adapter, the rating popup opener and the dialog factory in the interface's
 * container, then passes those same instances on to the tutorial's container as the interfaces it
 * works with.
 */
#include "screens/dialog/FtueInterfaceInstaller.h"

#include "core/layouts/ILayoutBuilderService.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/tutorial/FTUEContainer.h"
#include "screens/dialog/DialogFactory.h"
#include "screens/rating/RateUsPopupFactory.h"

namespace screens::dialog {

void FtueInterfaceInstaller::Describe(engine::Fields& f) {
    f("rootLayout", rootLayout);
    f("dialogsConfigSo", dialogsConfigSo);
}

void FtueInterfaceInstaller::InstallBindings(engine::Container& container) {
    // Both fields are dereferenced below, so a missing one stops the installation with the
    // object's scene path.
    if (!rootLayout || !dialogsConfigSo) {
        throw engine::InjectionError("FtueInterfaceInstaller on " + engine::ScenePath(Object()) +
                                     " needs the dialogs' root and their configuration");
    }
    container.Bind<TutorialWindows>().NonLazy();
    container.Bind<rating::RateUsWindowOpener>().NonLazy();
    container.Bind<DialogFactory>()
        .FromMethod([this](engine::Container& c) {
            // The root and the configuration are fields of this component, so the factory is built
            // by hand; only the layout builder comes from the container.
            return std::make_unique<DialogFactory>(c.Resolve<core::layouts::ILayoutBuilderService>(), *rootLayout,
                                                   *dialogsConfigSo);
        })
        .NonLazy();

    // This part must follow the bindings above, since it resolves them at once to share the
    // instances.
    auto& ftue = container.Resolve<game::tutorial::FTUEContainer>();
    ftue.Bind<game::tutorial::dialog::DialogsConfigSO>().FromInstance(*dialogsConfigSo);
    ftue.Bind<game::tutorial::dialog::IDialogFactory>().FromInstance(container.Resolve<DialogFactory>());
    ftue.Bind<game::tutorial::ITutorialWindows>().FromInstance(container.Resolve<TutorialWindows>());
    ftue.Bind<game::tutorial::rating::IRateUsWindow>().FromInstance(container.Resolve<rating::RateUsWindowOpener>());
}

}  // namespace screens::dialog
