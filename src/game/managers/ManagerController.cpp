/*
 * Switches the character's scene object on while the level is above 0 and off otherwise, at
 * construction and again on each level change event.
 */
#include "game/managers/ManagerController.h"

#include "engine/scene/SceneObject.h"

namespace game::managers {

ManagerController::ManagerController(IManagerModel& model, ManagerView& view) : _model(model), _view(&view) {
    ApplyVisibility();
    _model.OnLevelChange().Subscribe(*this, &ManagerController::ApplyVisibility);
}

void ManagerController::ApplyVisibility() {
    if (ManagerView* view = _view.Get()) {
        view->Object().SetActive(_model.Level() > 0);
    }
}

}  // namespace game::managers
