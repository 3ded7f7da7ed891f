/*
 * Supplies the default touch test for graphics, the pixel-rectangle helpers, and font metrics
 * computed from the size alone.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/ui/Describe.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Graphic::Hit(const RectTransform& rect, glm::vec2 screenUp) const { return rect.Contains(screenUp); }

void Graphic::Describe(Fields& fields) {
    DescribeColour(fields, "colour", _colour);
    fields("raycastTarget", _raycastTarget);
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float bottom = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not overlap give zero width or height, never a negative one, so callers
    // can test for emptiness.
    return {left, top, std::max(0.0F, right - left), std::max(0.0F, bottom - top)};
}

bool Inside(const PixelRect& rect, glm::vec2 pointDown) {
    // All four edges count as inside, so even an empty rectangle contains its own corner.
    return pointDown.x >= rect.x && pointDown.x <= rect.x + rect.width && pointDown.y >= rect.y &&
           pointDown.y <= rect.y + rect.height;
}

LineMetrics FixedFontMetrics::Line(const std::string&, int size) {
    const auto s = static_cast<float>(size);
    return {s * 0.8F, s * 0.2F, s * 1.2F};
}

float FixedFontMetrics::Width(const std::string&, int size, std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte "é" counts once.
        count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return static_cast<float>(count) * static_cast<float>(size) * 0.5F;
}

}  // namespace engine::ui
