#pragma once

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

/// A value between a minimum and a maximum, shown by a fill whose right anchor follows it and set by pressing or
/// dragging along the slider when interactable. Values are always clamped (and rounded with `wholeNumbers`);
/// `OnValueChanged` is raised only when the value really changes. The fill is the child named "Fill" unless set.
class Slider : public Component, public IPointerHandler, public IDragHandler {
public:
    Slider() = default;

    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(_min + (_max - _min) * fraction); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    void SetFill(RectTransform* fill) { _fill = fill; }

    void OnPointerDown(const PointerData& data) override { Follow(data); }
    void OnDrag(const PointerData& data) override { Follow(data); }

    void Start() override { UpdateFill(); }
    void Describe(Fields& fields) override;

private:
    float Clamp(float value) const;
    void Follow(const PointerData& data);
    void UpdateFill();

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    bool _interactable = true;
    Ref<RectTransform> _fill;
};

}  // namespace engine::ui
