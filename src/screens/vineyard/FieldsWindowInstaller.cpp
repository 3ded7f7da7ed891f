/*
 * Registers the window with the window service at start-up and turns raycast hits on its trigger
 * into requests to open it, passing the trigger on in the window context.
 */
#include "screens/vineyard/FieldsWindowInstaller.h"

#include "engine/scene/SceneObject.h"
#include "screens/vineyard/FieldsUITrigger.h"

namespace screens::vineyard {

void FieldsWindowOpener::Initialize() {
    _commonUIService.InitShop(_window, 0, {}, {});
    _raycastService.AddOnRaycastHitListener(*this, &FieldsWindowOpener::OnRaycastHit);
}

void FieldsWindowOpener::OnRaycastHit(engine::SceneObject& hit) {
    auto* trigger = hit.GetComponent<FieldsUITrigger>();
    if (trigger && trigger->Interactable()) {
        _commonUIService.OpenWindow(_window, std::make_shared<core::windows::WindowContext>(trigger), 0);
    }
}

void FieldsWindowInstaller::InstallBindings(engine::Container& container) {
    container.Bind<FieldsWindowFactory>().NonLazy();
    // Created without being asked for, so that `Initialize` can register the tap listener.
    container.Bind<FieldsWindowOpener>().NonLazy();
}

}  // namespace screens::vineyard
