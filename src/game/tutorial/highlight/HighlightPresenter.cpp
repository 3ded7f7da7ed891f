/*
 * Directs the overlay and the camera to a focus target. The two choose separately: the overlay
 * needs a rectangle and a picture to treat the target as interface, while the camera stays put for
 * a rectangle alone. Neither FocusTo disables the camera, so the caller pairs DisableCamera with
 * EnableCamera.
 */
#include "game/tutorial/highlight/HighlightPresenter.h"

#include "core/camera/CameraService.h"
#include "core/input/ICameraDisabler.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace game::tutorial::highlight {

void HighlightPresenter::FocusTo(IFocusable& focusable) {
    engine::SceneObject& object = focusable.Object();
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    // Any picture counts: an image, or the drawn panel the game's buttons are made of.
    if (rect && object.GetComponent<engine::ui::Graphic>()) {
        _view.Bind(*rect);
    } else {
        _view.BindWorldObject(focusable);
    }
}

void HighlightPresenter::Unfocus() {
    _view.SetActive(false);
    _view.Dispose();
}

void CameraPresenter::FocusTo(IFocusable& focusable, const std::function<void()>& onFocused) {
    engine::SceneObject& object = focusable.Object();
    if (!object.GetComponent<engine::ui::RectTransform>()) {
        _cameraService.MoveToPosition(object.GetTransform().Position());
    }
    // Called in the same call for both kinds of target, directly after any camera move has been
    // requested.
    if (onFocused) {
        onFocused();
    }
}

void CameraPresenter::DisableCamera() { _cameraDisabler.DisableCamera(); }
void CameraPresenter::EnableCamera() { _cameraDisabler.EnableCamera(); }

}  // namespace game::tutorial::highlight
