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
    if (_preserveAspect) {
        const glm::vec2 size = SpriteSize();
        if (size.x > 0 && size.y > 0 && r.width > 0 && r.height > 0) {
            const float fit = std::min(r.width / size.x, r.height / size.y);
            const float w = size.x * fit;
            const float h = size.y * fit;
            r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
        }
    }
    ImageCommand image;
    image.rect = r;
    image.image = _sprite;
    image.tint = _colour;
    image.outline = _outline * rect.PixelScale().y;
    image.outlineColour = _outlineColour;
    const bool clipped = _fillAmount < 1;
    if (clipped) {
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
    if (fields.Reading()) {
        SetFillAmount(_fillAmount);
    }
}

}  // namespace engine::ui
