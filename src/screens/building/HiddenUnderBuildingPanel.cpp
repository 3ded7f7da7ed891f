/*
 * Switches its scene object off when the window service announces an opened building window and
 * back on when it announces the close, for the service already held and for one added later.
 */
#include "screens/building/HiddenUnderBuildingPanel.h"

#include "engine/scene/SceneObject.h"
#include "screens/windows/CommonUIService.h"

namespace screens::building {

void HiddenUnderBuildingPanel::Construct(windows::CommonUIServiceContainer& services) {
    services.OnItemAdded().Subscribe(*this,
                                     [this](const engine::Ref<windows::CommonUIService>& service) { Follow(service); });
    Follow(services.GetItem());
}

void HiddenUnderBuildingPanel::Follow(const engine::Ref<windows::CommonUIService>& service) {
    windows::CommonUIService* windows = service.Get();
    // No service is held yet; the subscription made in Construct follows it on arrival.
    if (windows == nullptr) {
        return;
    }
    windows->OnBuildingWindowOpened.Subscribe(*this,
                                              [this](core::windows::ShopTrigger&) { Object().SetActive(false); });
    windows->OnBuildingWindowClosed.Subscribe(*this, [this] { Object().SetActive(true); });
}

}  // namespace screens::building
