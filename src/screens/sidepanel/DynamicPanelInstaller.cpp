/*
 * Binds the side panel's services into a container and announces the panel's end. The view factory
 * and the controller are made by methods that run when the container calls them; the second also
 * leaves the installer a pointer to the controller and a weak handle on its life, which OnDestroy
 * uses.
 */
#include "screens/sidepanel/DynamicPanelInstaller.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/tutorial/FTUEContainer.h"

namespace screens::sidepanel {

void DynamicPanelInstaller::Describe(engine::Fields& f) {
    f("dynamicPanelConfig", _dynamicPanelConfig);
    f("_holder", _holder);
}

void DynamicPanelInstaller::InstallBindings(engine::Container& container) {
    if (!_dynamicPanelConfig || !_holder) {
        throw engine::InjectionError("DynamicPanelInstaller on " + engine::ScenePath(Object()) +
                                     " needs its panel configuration and its slot holder");
    }
    const DynamicPanelConfig& config = *_dynamicPanelConfig;
    PanelSlotsHolderView& holder = *_holder;
    // The lambda refers to the configuration and the holder themselves, not to this function's
    // locals, so it may run after InstallBindings has returned, as long as those two objects
    // exist.
    container.Bind<ISlotViewFactory>()
        .FromMethod([&config, &holder](engine::Container& c) {
            return std::make_unique<SlotViewFactory>(c.Resolve<core::layouts::ILayoutBuilderService>(), config, holder,
                                                     c.TryResolve<game::tutorial::FTUEContainer>());
        })
        .NonLazy();
    container.Bind<IDynamicPanelModel, DynamicPanelModel>().NonLazy();
    container.Bind<SlotFactory>().NonLazy();
    container.Bind<IDynamicPanelController>()
        .FromMethod([this](engine::Container& c) {
            auto controller =
                std::make_unique<DynamicPanelController>(c.Resolve<IDynamicPanelModel>(), c.Resolve<SlotFactory>());
            // The container receives the ownership, so the installer notes only a plain pointer
            // and a weak life.
            _controller = controller.get();
            _controllerLife = controller->GetLife();
            return controller;
        })
        .NonLazy();
}

void DynamicPanelInstaller::OnDestroy() {
    // The controller may be gone before this component. The pointer alone would not show that, so
    // it is used only while the life can be locked and is marked alive.
    const auto life = _controllerLife.lock();
    if (_controller != nullptr && life && life->alive) {
        _controller->DestroyController();
    }
}

}  // namespace screens::sidepanel
