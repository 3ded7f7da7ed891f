#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "screens/windows/CommonUIServiceContainer.h"

namespace screens::building {

/// Keeps a world sign off the screen while a building panel is open. The panel zooms the camera onto its building,
/// where a sign made for the overview would stand oversized over the building, under a window that takes its taps;
/// the panel has its own buttons for the same purchase. The sign shows again as the panel closes.
class HiddenUnderBuildingPanel : public engine::Component {
public:
    void Inject(engine::Container& container) override { container.Call(*this, &HiddenUnderBuildingPanel::Construct); }
    void Construct(windows::CommonUIServiceContainer& services);

private:
    void Follow(const engine::Ref<windows::CommonUIService>& service);
};

}  // namespace screens::building
