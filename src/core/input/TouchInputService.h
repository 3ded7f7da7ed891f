#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "core/input/ClickService.h"
#include "core/input/DragService.h"
#include "core/input/PinchService.h"
#include "core/input/TouchEvents.h"
#include "core/input/TouchInputBehavior.h"
#include "core/input/TouchInputConfig.h"
#include "core/input/TouchWrapper.h"
#include "engine/container/Container.h"
#include "engine/runtime/Owner.h"
#include "engine/scene/Ref.h"

namespace engine {
class Input;
class UiSystem;
class Time;
}  // namespace engine

namespace core::input {

class ITouchInputService : public IPinch, public IDrag, public ILongTap, public IClick {
public:
    InputMouseZoomAmountEvent OnMouseZoom;

    /// The first touch's position; needs a touch.
    virtual glm::vec3 GetActualTouchPosition() const = 0;
    virtual bool IsInputOnLockedArea() const = 0;
    virtual void SetInputOnLockedArea(bool value) = 0;
    virtual bool IsBlockTouch() const = 0;
    virtual void SetBlockTouch(bool value) = 0;
};

/// The game's one source of gestures. It owns the drag, pinch and click recognisers, steps them once a frame in
/// that order (so a frame's drag events come before its pinch events, and those before its click events) and
/// raises their events again under its own, where the camera and the tap router listen.
class TouchInputService : public ITouchInputService, public engine::Owner, public engine::IDisposable {
public:
    ENGINE_INJECT(TouchInputService(TouchInputConfig& config, TouchInputBehavior& behaviour, engine::Input& input,
                                    engine::UiSystem& ui, engine::Time& time));
    TouchInputService(const TouchInputService&) = delete;
    TouchInputService& operator=(const TouchInputService&) = delete;

    glm::vec3 GetActualTouchPosition() const override;
    bool IsInputOnLockedArea() const override { return _isInputOnLockedArea; }
    void SetInputOnLockedArea(bool value) override { _isInputOnLockedArea = value; }
    bool IsBlockTouch() const override { return _isBlockTouch; }
    void SetBlockTouch(bool value) override { _isBlockTouch = value; }

    void LongTapProgress() { OnLongTapProgress.Raise(); }
    void Dispose() override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void Step();
    void FingerDown(glm::vec3 pos) { OnInputClickDown.Raise(pos); }
    void FingerUp(glm::vec3 pos) { OnInputClickUp.Raise(pos); }
    void StartPinch(glm::vec3 center, float distance) { OnPinchStart.Raise(center, distance); }
    void StopPinch();
    void UpdatePinch(const PinchUpdateData& data) { OnPinchUpdateExtended.Raise(data); }
    void StartDrag(glm::vec3 pos, bool isLongTap) { OnDragStart.Raise(pos, isLongTap); }
    void UpdateDrag(glm::vec3 start, glm::vec3 current, glm::vec3 offset) {
        OnDragUpdate.Raise(start, current, offset);
    }
    void StopDrag(glm::vec3 stop, glm::vec3 momentum) { OnDragStop.Raise(stop, momentum); }

    TouchInputConfig& _touchInputConfig;
    engine::Ref<TouchInputBehavior> _touchInputController;
    TouchWrapper _touches;
    ClickService _clickService;
    PinchService _pinchService;
    DragService _dragService;
    bool _isInputOnLockedArea = false;
    bool _isBlockTouch = false;
};

}  // namespace core::input
