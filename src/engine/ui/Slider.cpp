/*
 * Keeps a value within its range and the fill's right anchor in step with it. Presses and drags go
 * through Follow, which turns the finger's place along the slider into a fraction and then takes
 * the same SetValue path as code does. SetValue updates the fill before raising the event, so
 * listeners find the slider already consistent.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::Clamp(float value) const {
    // The bounds are sorted first because std::clamp requires low before high, so a reversed range
    // works too.
    const float clamped = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
    return _wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value);
    const bool changed = clamped != _value;
    _value = clamped;
    // The fill follows even an unchanged value: until the first set it may still show the template's width.
    UpdateFill();
    if (changed) {
        OnValueChanged.Raise(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(value);
    UpdateFill();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Setting the old value again fits it to the new range and raises the event if it changed: 8
    // in a new range of 0 to 5 becomes 5.
    SetValue(_value);
}

float Slider::NormalizedValue() const { return _max == _min ? 0.0F : (_value - _min) / (_max - _min); }

void Slider::Follow(const PointerData& data) {
    if (!_interactable || !GroupsInteractable(Object())) {
        return;
    }
    const auto* rect = Object().GetComponent<RectTransform>();
    // The width is zero until the first layout, and dividing by it must be avoided.
    if (!rect || rect->Size().x <= 0) {
        return;
    }
    // A press 50 units along a slider 200 wide gives 0.25; a finger beyond either end is brought
    // back by the clamp in SetValue.
    SetNormalizedValue(rect->ScreenToLocal(data.position).x / rect->Size().x);
}

void Slider::UpdateFill() {
    if (!_fill) {
        if (Transform* child = GetTransform().Find("Fill")) {
            _fill = child->Object().GetComponent<RectTransform>();
        }
    }
    if (RectTransform* fill = _fill.Get()) {
        fill->SetAnchors({0.0F, fill->AnchorMin().y}, {NormalizedValue(), fill->AnchorMax().y});
    }
}

void Slider::Describe(Fields& fields) {
    fields("minValue", _min);
    fields("maxValue", _max);
    fields("value", _value);
    fields("wholeNumbers", _wholeNumbers);
    fields("interactable", _interactable);
    if (fields.Reading()) {
        // Clamping waits until range and rounding have been read. No event is raised, and the fill
        // catches up in Start.
        _value = Clamp(_value);
    }
}

}  // namespace engine::ui
