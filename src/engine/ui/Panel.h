#pragma once

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// The interface's one shape: a rounded rectangle with a vertical gradient, an outline in ink, a soft edge, and
/// for buttons a soft drop shadow, a darker lip along the bottom and a white gloss over the top. Every colour is
/// multiplied by the graphic's colour, so a tint greys a whole button. Sizes are in units.
class Panel : public Graphic {
public:
    Panel();

    void SetGradient(const glm::vec4& top, const glm::vec4& bottom) {
        _top = top;
        _bottom = bottom;
    }
    glm::vec4 Top() const { return _top; }
    glm::vec4 Bottom() const { return _bottom; }
    void SetRadius(float radius) { _radius = radius; }
    float Radius() const { return _radius; }
    void SetBorder(float width, const glm::vec4& colour) {
        _borderWidth = width;
        _borderColour = colour;
    }
    void SetSoftness(float softness) { _softness = softness; }
    void SetShadow(bool shadow) { _shadow = shadow; }
    bool Shadow() const { return _shadow; }
    /// A lip of this height in the given colour; 0 for none.
    void SetLip(float height, const glm::vec4& colour) {
        _lip = height;
        _lipColour = colour;
    }
    /// Opacity of the white gloss over the top; 0 for none.
    void SetGloss(float gloss) { _gloss = gloss; }

    void Draw(DrawContext& context, const RectTransform& rect) override;
    void Describe(Fields& fields) override;

private:
    glm::vec4 _top{1.0F};
    glm::vec4 _bottom{1.0F};
    float _radius = 0;
    float _borderWidth = 0;
    glm::vec4 _borderColour;
    float _softness = 0;
    bool _shadow = false;
    glm::vec2 _shadowOffset{0.0F, -6.0F};
    float _shadowSoftness = 9;
    glm::vec4 _shadowColour;
    float _lip = 0;
    glm::vec4 _lipColour{0.0F, 0.0F, 0.0F, 1.0F};
    float _gloss = 0;
};

/// The ink of every outline.
glm::vec4 Ink();

}  // namespace engine::ui
