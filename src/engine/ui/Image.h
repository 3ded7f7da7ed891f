#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A picture (an icon or sprite by asset path) drawn over the element's rectangle in the graphic's colour. With
/// `preserveAspect` it is fitted inside the rectangle at the picture's own proportions; `fillAmount` below 1 shows
/// only that fraction of it from the left, for bars. Its preferred size is the picture's own.
class Image : public Graphic, public ILayoutElement {
public:
    Image() { AddKinds(kinds::LayoutElement); }

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string path) { _sprite = std::move(path); }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    void SetOutline(float width, const glm::vec4& colour) {
        _outline = width;
        _outlineColour = colour;
    }
    /// The picture's size in units: as set, or else as its file says.
    glm::vec2 SpriteSize() const;
    /// Overrides what the file says.
    void SetSpriteSize(glm::vec2 size) { _spriteSize = size; }
    /// Sizes the rectangle to the picture.
    void SetNativeSize();

    glm::vec2 PreferredSize() override { return SpriteSize(); }
    void Draw(DrawContext& context, const RectTransform& rect) override;
    void Describe(Fields& fields) override;

private:
    std::string _sprite;
    bool _preserveAspect = false;
    float _fillAmount = 1;
    float _outline = 0;
    glm::vec4 _outlineColour{0.0F};
    glm::vec2 _spriteSize{0.0F};
};

}  // namespace engine::ui
