/*
 * Turns the picture's settings into one image command in screen pixels, wrapped in a clip when
 * only part is filled. Draw fits a copy of the element's screen rectangle, so the layout stays
 * untouched. SpriteSize feeds the native size, the preferred size and the aspect fit alike.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Describe.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0F, 1.0F); }

glm::vec2 Image::SpriteSize() const {
    if (_spriteSize.x > 0 && _spriteSize.y > 0) {
        return _spriteSize;
    }
    return Object().GetScene().Services().ui.SpriteSize(_sprite);
}

void Image::SetNativeSize() {
    if (auto* rect = Object().GetComponent<RectTransform>()) {
        rect->SetSize(SpriteSize());
    }
}

void Image::Draw(DrawContext& context, const RectTransform& rect) {
    if (_sprite.empty() || _fillAmount <= 0) {
        return;
    }
    PixelRect r = rect.ScreenRect();
    const glm::vec2 spriteSize = _preserveAspect ? SpriteSize() : glm::vec2(0.0F);
    // Scales evenly by the tighter axis: a 200 by 100 picture in a 100 by 100 room becomes 100 by
    // 50. Without a usable size the room comes back whole.
    auto fitted = [&](glm::vec2 room) {
        if (spriteSize.x > 0 && spriteSize.y > 0 && room.x > 0 && room.y > 0) {
            return spriteSize * std::min(room.x / spriteSize.x, room.y / spriteSize.y);
        }
        return room;
    };
    if (_preserveAspect) {
        const glm::vec2 size = fitted({r.width, r.height});
        r = {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
    }
    ImageCommand image;
    image.rect = r;
    image.image = _sprite;
    image.tint = _colour;
    image.outline = _outline * rect.PixelScale().y;
    image.outlineColour = _outlineColour;
    if (context.Scaled(rect.PixelScale())) {
        image.restSize = fitted(glm::abs(rect.Size() * context.restScale));
        image.restOutline = _outline * context.restScale.y;
    }
    const bool clipped = _fillAmount < 1;
    if (clipped) {
        // The clip starts one outline width to the left but ends at the fill edge: x 10, width
        // 100, fill 0.25 and pad 2 clip from 8 to 35.
        const float pad = image.outline;
        context.Add(PushClip{{r.x - pad, r.y - pad, r.width * _fillAmount + pad, r.height + 2 * pad}});
    }
    context.Add(image);
    if (clipped) {
        context.Add(PopClip{});
    }
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", _sprite);
    fields("preserveAspect", _preserveAspect);
    fields("fillAmount", _fillAmount);
    fields("outline", _outline);
    DescribeColour(fields, "outlineColour", _outlineColour);
    DescribeVec2(fields, "spriteSize", _spriteSize);
    // Reading fills the field directly, past the setter, so its range is enforced here.
    if (fields.Reading()) {
        SetFillAmount(_fillAmount);
    }
}

}  // namespace engine::ui
