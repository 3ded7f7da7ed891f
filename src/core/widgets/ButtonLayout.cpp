/*
 * Turns the wrapped button's pointer events into a scale animation and a click sound, and passes
 * its interactable and selected states on to the visual elements. The button reference may be
 * empty; the click methods then do nothing and `Interactable` is false. Both animation steps go
 * through `ScaleTo`, which tweens a single number that `SetScale` applies to the transform.
 */
#include "core/widgets/ButtonLayout.h"

#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace core::widgets {

void ButtonLayout::Describe(engine::Fields& f) {
    f("_button", _button);
    f("useClickAnim", useClickAnim);
    f("animationType", animationType);
    f("useInteractableMode", useInteractableMode);
    f("_interactableElements", _interactableElements);
    f("useSelectableMode", useSelectableMode);
    f("useInteractableSpriteMode", useInteractableSpriteMode);
    f("_selectedElement", _selectedElement);
    f("_interactableSpriteElement", _interactableSpriteElement);
    if (f.BeginObject("_punchScale")) {
        f("x", _punchScale.x);
        f("y", _punchScale.y);
        f("z", _punchScale.z);
        f.EndObject();
    }
}

// The sound manager is optional: with a null pointer, `OnPointerUp` just plays nothing.
void ButtonLayout::Inject(engine::Container& container) { Construct(container.TryResolve<UISoundManager>()); }

void ButtonLayout::Awake() {
    Layout::Awake();
    if (engine::ui::Button* button = _button.Get()) {
        // The lambdas call virtual methods, so a derived button's overrides receive these events
        // without subscribing again.
        button->OnDown.Subscribe(*this, [this](const engine::ui::PointerData&) { OnPointerDown(); });
        button->OnUp.Subscribe(*this, [this](const engine::ui::PointerData&) { OnPointerUp(); });
    }
}

void ButtonLayout::OnDestroy() {
    Layout::OnDestroy();
    // Must come before the reference is cleared, since it reaches the listeners through it.
    RemoveAllListeners();
    _button = nullptr;
}

void ButtonLayout::AddOnClickListener(const engine::Owner& owner, std::function<void()> listener) {
    if (_button) {
        _button->AddListener(owner, std::move(listener));
    }
}

void ButtonLayout::RemoveAllListeners() {
    if (_button) {
        _button->RemoveAllListeners();
    }
}

void ButtonLayout::TryInvoke() {
    if (_button) {
        _button->Invoke();
    }
}

bool ButtonLayout::Interactable() const { return _button && _button->Interactable(); }

void ButtonLayout::SetInteractable(bool interactable) {
    if (_button) {
        _button->SetInteractable(interactable);
    }
    // Colours take precedence: with both modes on, as they are by default, the pictures are not
    // swapped.
    if (useInteractableMode) {
        interactable ? _interactableElements.SetNormal() : _interactableElements.SetDisable();
    } else if (useInteractableSpriteMode) {
        interactable ? _interactableSpriteElement.SetNormal() : _interactableSpriteElement.SetDisable();
    }
}

void ButtonLayout::SetSelected(bool selected) {
    if (useSelectableMode) {
        selected ? _selectedElement.SetNormal() : _selectedElement.SetDisable();
    }
}

// Acts on the wrapped button's object, which need not be the one this component sits on.
void ButtonLayout::SetActive(bool active) {
    if (_button) {
        _button->Object().SetActive(active);
    }
}

void ButtonLayout::SetEnable(bool enable) {
    SetEnabled(enable);
    if (_button) {
        _button->SetEnabled(enable);
    }
}

void ButtonLayout::OnPointerDown() {
    if (!Enabled() || !useClickAnim || !Interactable()) {
        return;
    }
    // Half the punch is taken off: 1 - 0.5 * 0.15 = 0.925, reached in 0.075, half of
    // `ClickDuration`.
    _clickAnimTweener = ScaleTo(1 - 0.5F * (animationType == AnimationType::moveDown ? _punchScale.y : _punchScale.x),
                                ClickDuration / 2);
}

void ButtonLayout::OnPointerUp() {
    if (!Enabled()) {
        return;
    }
    if (!Interactable()) {
        // A button that stopped being interactable while held (a purchase that ran out of money) still comes
        // back to its size.
        if (useClickAnim) {
            // Stopped first, or the running tween would overwrite the scale set next.
            _clickAnimTweener.Kill();
            SetScale(1);
        }
        return;
    }
    // The sound comes before the animation check, so a button without animation still clicks
    // audibly.
    if (_sound != nullptr) {
        _sound->ToggleClickSound();
    }
    if (!useClickAnim) {
        return;
    }
    const float up = 1 + 0.5F * (animationType == AnimationType::moveDown ? _punchScale.y : _punchScale.x);
    _clickAnimTweener = ScaleTo(up, ClickDuration / 4);
    // The rise waits 0.0375 and then lasts 0.0375. On completion the scale is set straight from
    // 1.075 to 1 on all axes, with no tween back.
    _clickAnimTweener.SetDelay(ClickDuration / 4).OnComplete([this] { GetTransform().SetLocalScale(glm::vec3(1.0F)); });
}

void ButtonLayout::SetScale(float value) {
    // Starts from the present scale so that `moveDown` changes the height and leaves the other
    // axes alone.
    glm::vec3 scale = GetTransform().LocalScale();
    if (animationType == AnimationType::moveDown) {
        scale.y = value;
    } else {
        scale = glm::vec3(value);
    }
    GetTransform().SetLocalScale(scale);
}

engine::TweenHandle ButtonLayout::ScaleTo(float target, double duration) {
    // A value outside the enum, which a number read as data could give, yields an empty handle and
    // leaves the scale alone.
    if (animationType != AnimationType::scale && animationType != AnimationType::moveDown) {
        return {};
    }
    const glm::vec3 start = GetTransform().LocalScale();
    // Starting from the present scale rather than from 1 avoids a jump when a release interrupts
    // the shrinking.
    const float from = animationType == AnimationType::moveDown ? start.y : start.x;
    return Object().GetScene().Services().tweens.Value(*this, from, target, duration,
                                                       [this](float value) { SetScale(value); });
}

}  // namespace core::widgets
