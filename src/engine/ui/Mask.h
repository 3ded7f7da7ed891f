#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiKinds.h"

namespace engine::ui {

class RectTransform;

/// Clips the element's children to its rectangle, for drawing and for touches alike: a child scrolled out of a
/// list can be neither seen nor pressed. The element's own graphics draw unclipped, before the clip.
class Mask : public Component {
public:
    static constexpr std::uint32_t Kind = kinds::Mask;
    Mask() { AddKinds(Kind); }
};

/// A touch target that draws nothing: laid over the screen it takes every touch, so that nothing behind it reacts
/// and the touch counts as interface (a window's click blocker).
class Blocker : public Graphic {
public:
    Blocker() = default;
    void Draw(DrawContext&, const RectTransform&) override {}
};

/// A dark layer over its rectangle with a hole around a target element, for the tutorial's highlight. Touches on
/// the dark part are taken; touches in the hole pass through to the element beneath.
class CutOut : public Graphic {
public:
    CutOut();

    void SetTarget(RectTransform* target) { _target = target; }
    RectTransform* Target() const { return _target.Get(); }
    /// Units of dark kept clear around the target.
    void SetPadding(float padding) { _padding = padding; }
    /// The hole in screen pixels (y down) as of the last layout; empty without a target.
    PixelRect Hole(const RectTransform& rect) const;

    void Draw(DrawContext& context, const RectTransform& rect) override;
    bool Hit(const RectTransform& rect, glm::vec2 screenUp) const override;
    void Describe(Fields& fields) override;

private:
    Ref<RectTransform> _target;
    float _padding = 8;
};

}  // namespace engine::ui
