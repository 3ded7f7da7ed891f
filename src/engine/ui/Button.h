#pragma once

#include <functional>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

/// A pressable control. Pointer-down and pointer-up are reported whether or not it is interactable (the game's
/// button animates and sounds on them by its own rules); a click is raised only when it is interactable and every
/// canvas group above lets it be, and `Invoke` raises it directly whatever the state. Listeners run in the order
/// they were added, the same one added twice runs twice, and a listener may destroy the button.
class Button : public Component, public IPointerHandler {
public:
    Button() = default;

    Event<const PointerData&> OnDown;
    /// The finger that pressed has moved off the button and is still down.
    Event<const PointerData&> OnExit;
    Event<const PointerData&> OnUp;
    Event<> OnClick;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Interactable, enabled, and not switched off by a canvas group.
    bool IsInteractable() const;

    Connection AddListener(const Owner& owner, std::function<void()> listener) {
        return OnClick.Subscribe(owner, std::move(listener));
    }
    void RemoveAllListeners() { OnClick.Clear(); }
    void Invoke() { OnClick.Raise(); }

    void OnPointerDown(const PointerData& data) override { OnDown.Raise(data); }
    void OnPointerExit(const PointerData& data) override { OnExit.Raise(data); }
    void OnPointerUp(const PointerData& data) override { OnUp.Raise(data); }
    void OnPointerClick(const PointerData& data) override;

    void Describe(Fields& fields) override;

private:
    bool _interactable = true;
};

}  // namespace engine::ui
