#include <cmath>

#include "engine/ui/Describe.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

PixelRect OnWholePixels(const PixelRect& r) {
    const float left = std::round(r.x);
    const float top = std::round(r.y);
    return {left, top, std::round(r.x + r.width) - left, std::round(r.y + r.height) - top};
}

}  // namespace

CutOut::CutOut() { _colour = Rgb(0x3A1238, 0.74F); }

PixelRect CutOut::Hole(const RectTransform& rect) const {
    RectTransform* target = _target.Get();
    if (!target || !target->LaidOut()) {
        return {};
    }
    const PixelRect& t = target->ScreenRect();
    const float pad = _padding * rect.PixelScale().y;
    return Intersect({t.x - pad, t.y - pad, t.width + 2 * pad, t.height + 2 * pad}, rect.ScreenRect());
}

void CutOut::Draw(DrawContext& context, const RectTransform& rect) {
    // The dark is four panels around the hole. Smoothed edges meeting along a line would each cover the pixels
    // there in part and leave a lighter line across the screen, so the parts have hard edges, on whole pixels so
    // that they tile the screen exactly.
    const PixelRect r = OnWholePixels(rect.ScreenRect());
    const PixelRect hole = OnWholePixels(Hole(rect));
    auto add = [&](PixelRect part) {
        if (part.width > 0 && part.height > 0) {
            PanelCommand panel;
            panel.rect = part;
            panel.top = panel.bottom = _colour;
            panel.hardEdges = true;
            context.Add(panel);
        }
    };
    if (hole.width <= 0 || hole.height <= 0) {
        add(r);
        return;
    }
    add({r.x, r.y, r.width, hole.y - r.y});
    add({r.x, hole.y + hole.height, r.width, r.y + r.height - hole.y - hole.height});
    add({r.x, hole.y, hole.x - r.x, hole.height});
    add({hole.x + hole.width, hole.y, r.x + r.width - hole.x - hole.width, hole.height});
}

bool CutOut::Hit(const RectTransform& rect, glm::vec2 screenUp) const {
    if (!rect.Contains(screenUp)) {
        return false;
    }
    const PixelRect hole = Hole(rect);
    const glm::vec2 down{screenUp.x, rect.ScreenHeight() - screenUp.y};
    return hole.width <= 0 || hole.height <= 0 || !Inside(hole, down);
}

void CutOut::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("padding", _padding);
}

}  // namespace engine::ui
