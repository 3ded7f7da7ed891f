#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/conditions/SequenceLogic.h"
#include "core/layouts/Layout.h"
#include "core/widgets/InteractableElements.h"
#include "core/widgets/UISoundManager.h"
#include "engine/runtime/Tweens.h"
#include "engine/ui/Button.h"

namespace core::widgets {

enum class AnimationType : std::int32_t { scale = 0, moveDown = 1 };

/// The game's button: wraps the interface's button and gives it the feel every button shares. Pressed it shrinks
/// to 0.925; released it plays a click and springs to 1.075 and back to exactly 1. Its interactable state recolours
/// its parts (or, with colours off, swaps their pictures), and a selected state recolours others. Conditions put
/// in `InvokableList` are checked before each repeated click of a held purchase button.
class ButtonLayout : public layouts::Layout {
public:
    static constexpr double ClickDuration = 0.15;

    ButtonLayout() = default;

    void AddOnClickListener(const engine::Owner& owner, std::function<void()> listener);
    void RemoveAllListeners();
    /// Raises the click whatever the state.
    void TryInvoke();
    void SetInteractable(bool interactable);
    bool Interactable() const;
    void SetSelected(bool selected);
    void SetActive(bool active);
    /// Off, the button neither clicks nor animates nor sounds.
    void SetEnable(bool enable);

    virtual void OnPointerDown();
    virtual void OnPointerUp();

    engine::ui::Button* Button() const { return _button.Get(); }
    engine::Event<>* OnClick() const { return _button ? &_button->OnClick : nullptr; }
    InteractableElements& GetInteractableElements() { return _interactableElements; }
    InteractableElements& GetSelectedElement() { return _selectedElement; }
    InteractableSpritesElements& GetInteractableSpriteElement() { return _interactableSpriteElement; }
    std::vector<std::shared_ptr<conditions::SequenceLogic>> InvokableList;

    void Construct(UISoundManager* sound) { _sound = sound; }

    bool useClickAnim = true;
    AnimationType animationType = AnimationType::scale;
    bool useInteractableMode = true;
    bool useSelectableMode = true;
    bool useInteractableSpriteMode = true;

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    /// Tweens the scale towards `target` (all axes, or the height only for `moveDown`).
    engine::TweenHandle ScaleTo(float target, double duration);
    void SetScale(float value);

    engine::Ref<engine::ui::Button> _button;
    InteractableElements _interactableElements;
    InteractableElements _selectedElement;
    InteractableSpritesElements _interactableSpriteElement;
    glm::vec3 _punchScale{0.15F};
    engine::TweenHandle _clickAnimTweener;
    UISoundManager* _sound = nullptr;
};

}  // namespace core::widgets
