/*
 * Turns one panel into up to four rounded-rectangle commands, added in the order shadow, lip,
 * face, gloss. Positions and sizes set in units are converted to pixels with the vertical pixel
 * scale of the rectangle's last layout, so layout has to come before drawing. The face's final
 * rectangle and radius are settled by the lip step, and the gloss is then fitted to them.
 */
#include "engine/ui/Panel.h"

#include <algorithm>

#include "engine/ui/Describe.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

glm::vec4 Ink() { return Rgb(0x4A2438); }

Panel::Panel() : _borderColour(Ink()), _shadowColour(Rgb(0x2A1020, 0.32F)) {}

void Panel::Draw(DrawContext& context, const RectTransform& rect) {
    // Every shape here is as opaque as the graphic's colour lets it be: a panel faded out to nothing (a button's
    // hidden grey face) would only add commands that cover nothing.
    if (_colour.w <= 0) {
        return;
    }
    const PixelRect& r = rect.ScreenRect();
    const float scale = rect.PixelScale().y;
    const float radius = _radius * scale;
    const float border = _borderWidth * scale;
    if (_shadow) {
        PanelCommand shadow;
        // The offset is y up and the rectangle y down, hence the subtraction: the default offset
        // of -6 at scale 2 puts the shadow 12 pixels lower.
        shadow.rect = {r.x + _shadowOffset.x * scale, r.y - _shadowOffset.y * scale, r.width, r.height};
        shadow.radius = radius;
        // Only the opacity of the graphic's colour is applied here and to the border, so a tint
        // fades them without changing their hue.
        shadow.top = shadow.bottom = _shadowColour * glm::vec4(1, 1, 1, _colour.w);
        shadow.softness = _shadowSoftness * scale;
        context.Add(shadow);
    }
    PanelCommand body;
    body.rect = r;
    body.radius = radius;
    body.top = _top * _colour;
    body.bottom = _bottom * _colour;
    body.borderWidth = border;
    body.border = _borderColour * glm::vec4(1, 1, 1, _colour.w);
    body.softness = _softness * scale;
    if (_lip > 0) {
        // The lip is the full shape, outline included, in one flat colour; the face then covers
        // all but its bottom strip. With a height of 60, border 3 and lip 6, the face runs from 3
        // to 51 and leaves 51 to 57 showing.
        PanelCommand lip = body;
        lip.top = lip.bottom = _lipColour * _colour;
        context.Add(lip);
        const float lipPixels = _lip * scale;
        body.rect = {r.x + border, r.y + border, std::max(0.0F, r.width - 2 * border),
                     std::max(0.0F, r.height - 2 * border - lipPixels)};
        body.radius = std::max(0.0F, radius - border);
        // The lip command already carries the outline, so the face must not draw a second one
        // inside it.
        body.borderWidth = 0;
    }
    context.Add(body);
    if (_gloss > 0) {
        PanelCommand gloss;
        const float inset = 6 * scale;
        gloss.rect = {body.rect.x + inset, body.rect.y + 4 * scale, std::max(0.0F, body.rect.width - 2 * inset),
                      body.rect.height * 0.42F};
        gloss.radius = std::max(0.0F, body.radius - 5 * scale);
        gloss.top = gloss.bottom = glm::vec4(1, 1, 1, _gloss * _colour.w);
        context.Add(gloss);
    }
}

void Panel::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeColour(fields, "top", _top);
    DescribeColour(fields, "bottom", _bottom);
    fields("radius", _radius);
    fields("borderWidth", _borderWidth);
    DescribeColour(fields, "borderColour", _borderColour);
    fields("softness", _softness);
    fields("shadow", _shadow);
    DescribeVec2(fields, "shadowOffset", _shadowOffset);
    fields("shadowSoftness", _shadowSoftness);
    DescribeColour(fields, "shadowColour", _shadowColour);
    fields("lip", _lip);
    DescribeColour(fields, "lipColour", _lipColour);
    fields("gloss", _gloss);
}

}  // namespace engine::ui
