#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiKinds.h"

namespace engine::ui {

class IFontMetrics;
class RectTransform;

/// What a graphic draws into: the frame's draw list, the opacity of the canvas groups above it, and how units
/// become pixels here.
struct DrawContext {
    DrawList& list;
    IFontMetrics& fonts;
    float alpha = 1;
    /// Pixels per unit of the canvas at rest, which the transform scales below it animate away from; zero when not
    /// known, and everything is drawn as at rest.
    glm::vec2 restScale{0.0F};

    /// Whether an element laid out at `scale` pixels per unit is scaled away from its rest along y, or along either.
    bool ScaledY(glm::vec2 scale) const { return restScale.y != 0 && scale.y != restScale.y; }
    bool Scaled(glm::vec2 scale) const { return restScale.x != 0 && restScale.y != 0 && scale != restScale; }

    template <class C>
    void Add(C command) {
        list.commands.push_back({std::move(command), alpha});
    }
};

/// Something the interface draws on an element's rectangle, and by default a target for touches there: the
/// top-most graphic under a finger whose `raycastTarget` is on takes the touch and makes it count as interface.
class Graphic : public Component {
public:
    static constexpr std::uint32_t Kind = kinds::Graphic;
    Graphic() { AddKinds(Kind); }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    glm::vec4 Colour() const { return _colour; }
    void SetColour(const glm::vec4& colour) { _colour = colour; }

    /// Appends this graphic's commands for the rectangle as laid out.
    virtual void Draw(DrawContext& context, const RectTransform& rect) = 0;
    /// Whether a touch at this screen point (y up) lands on the graphic; the rectangle by default.
    virtual bool Hit(const RectTransform& rect, glm::vec2 screenUp) const;

    void Describe(Fields& fields) override;

protected:
    glm::vec4 _colour{1.0F};

private:
    bool _raycastTarget = true;
};

/// An element that knows the size it would like (text, pictures, layout groups), read by layout groups that
/// control their children's size and by content-size fitters. A component that is one adds `kinds::LayoutElement`
/// to its kinds, or the layout passes it by.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual glm::vec2 PreferredSize() = 0;
};

/// Pixel rectangles: the intersection, and whether a y-down point lies inside.
PixelRect Intersect(const PixelRect& a, const PixelRect& b);
bool Inside(const PixelRect& rect, glm::vec2 pointDown);

}  // namespace engine::ui
