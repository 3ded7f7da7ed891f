#pragma once

#include <functional>

#include "core/camera/CameraService.h"
#include "core/input/ICameraDisabler.h"
#include "engine/container/Inject.h"
#include "game/tutorial/highlight/HighlightView.h"

namespace game::tutorial::highlight {

/// Chooses how the overlay points at a target: an interface element that draws something itself (an image, a
/// panel) gets the dark layer with a hole, anything else counts as a world object.
class HighlightPresenter {
public:
    ENGINE_INJECT(HighlightPresenter(HighlightView& view)) : _view(view) {}

    void FocusTo(IFocusable& focusable);
    void Unfocus();
    void FocusToUi(engine::ui::RectTransform& target) { _view.Bind(target); }
    void FocusToWorldObject(IFocusable& focusable) { _view.BindWorldObject(focusable); }

private:
    HighlightView& _view;
};

/// Brings a world target into view while the finger waits on it, and holds the camera still meanwhile.
class CameraPresenter {
public:
    ENGINE_INJECT(CameraPresenter(core::camera::CameraService& cameraService, core::input::ICameraDisabler& disabler))
        : _cameraService(cameraService), _cameraDisabler(disabler) {}

    /// Moves the camera to a world target (an interface target leaves it where it is), then calls `onFocused`.
    void FocusTo(IFocusable& focusable, const std::function<void()>& onFocused);
    void DisableCamera();
    void EnableCamera();

private:
    core::camera::CameraService& _cameraService;
    core::input::ICameraDisabler& _cameraDisabler;
};

}  // namespace game::tutorial::highlight
