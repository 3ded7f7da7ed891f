#pragma once

#include <memory>

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/sidepanel/DynamicPanelController.h"
#include "screens/sidepanel/DynamicPanelView.h"

namespace screens::sidepanel {

/// Gives the interface scene its side panel: the registry, the slot factory, the facade that features call and
/// the view factory building under the holder. When the installer's object goes, holders of the panel are told.
class DynamicPanelInstaller : public engine::Component, public engine::IInstaller {
public:
    void Describe(engine::Fields& f) override;
    void InstallBindings(engine::Container& container) override;
    void OnDestroy() override;

private:
    engine::AssetRef<const DynamicPanelConfig> _dynamicPanelConfig;
    engine::Ref<PanelSlotsHolderView> _holder;
    IDynamicPanelController* _controller = nullptr;
    std::weak_ptr<engine::Life> _controllerLife;
};

}  // namespace screens::sidepanel
