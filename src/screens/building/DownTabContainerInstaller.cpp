/*
 * Makes the building panel, its two row templates and its service available in the container.
 */
#include "screens/building/DownTabContainerInstaller.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace screens::building {

void DownTabContainerInstaller::Describe(engine::Fields& f) {
    f("_upgradeLayout", _upgradeLayout);
    f("_upgradeWithProgressLayout", _upgradeWithProgressLayout);
}

// All conditions are checked before the first binding, so a failed install leaves nothing half
// bound, and the error gives the scene path of the object.
void DownTabContainerInstaller::InstallBindings(engine::Container& container) {
    auto* layout = Object().GetComponent<DownTabContainerLayout>();
    if (layout == nullptr || !_upgradeLayout || !_upgradeWithProgressLayout) {
        throw engine::InjectionError("DownTabContainerInstaller on " + engine::ScenePath(Object()) +
                                     " needs the panel on its object and both row templates");
    }
    // Kept in a field because the binding below refers to this instance after the method returns.
    _templates = UpgradeRowTemplates{_upgradeLayout.Get(), _upgradeWithProgressLayout.Get()};
    container.Bind<DownTabContainerLayout>().FromInstance(*layout);
    container.Bind<UpgradeRowTemplates>().FromInstance(_templates);
    container.Bind<DownTabContainerService>().NonLazy();
}

}  // namespace screens::building
