/*
 * Builds a fixed DrawList, a counter and then a card, from coordinates on a 720-wide layout scaled
 * to the given width. Order in the list matters: the shadow goes in before its pill, and the clip
 * is opened and closed around the card's contents.
 */
#include "SampleInterface.h"

namespace preview {

namespace {

// Unpacks 0xRRGGBB into channels from 0 to 1: 0x4A2438 gives 74/255, 36/255 and 56/255. Alpha is
// passed apart.
glm::vec4 Hex(unsigned hex, float alpha = 1) {
    return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
            static_cast<float>(hex & 255) / 255, alpha};
}

}  // namespace

engine::ui::DrawList SampleInterface(int width) {
    using namespace engine::ui;
    // At width 540 k is 0.75, so the 214-wide pill becomes 160.5 pixels.
    const float k = static_cast<float>(width) / 720.0F;
    const glm::vec4 ink = Hex(0x4A2438);
    DrawList list;
    auto add = [&list](auto command) { list.commands.push_back({command, 1.0F}); };
    // Scales only the box; radii, borders and text sizes must be multiplied by k at each call.
    auto rect = [k](float x, float y, float w, float h) { return PixelRect{x * k, y * k, w * k, h * k}; };
    // A counter: shadow, pill with a light rim, coin icon, value, and a green plus button.
    add(PanelCommand{rect(34, 32, 214, 50), 25 * k, Hex(0x2A1020, 0.32F), Hex(0x2A1020, 0.32F), 0, {}, 9 * k});
    add(PanelCommand{rect(34, 26, 214, 50), 20 * k, Hex(0x57283F), Hex(0x6E3650), 3 * k, Hex(0xFFEFD0), 0});
    add(ImageCommand{rect(11, 18, 66, 66), "Icons/Coin", glm::vec4(1.0F), 2.5F * k, ink});
    add(TextCommand{{95 * k, 63 * k}, "128.4K", "Fonts/Dosis-ExtraBold.otf", 32 * k, glm::vec4(1.0F), 2 * k, ink});
    add(PanelCommand{rect(204, 33, 37, 39), 12 * k, Hex(0x2C7A22), Hex(0x2C7A22), 3 * k, ink, 0});
    add(PanelCommand{rect(207, 36, 31, 29), 9 * k, Hex(0x9BE34A), Hex(0x4DB52E), 0, {}, 0});
    // A cream card with plain brown text, clipped to its box.
    add(PanelCommand{rect(16, 130, 316, 84), 22 * k, Hex(0xFFFBEE), Hex(0xFBE6BE), 3 * k, ink, 0});
    // Pushed after the card's own panel, so the clip covers only what follows, up to the matching
    // PopClip.
    add(PushClip{rect(16, 130, 316, 84)});
    add(TextCommand{{100 * k, 160 * k}, "Age 20 barrels", "Fonts/Dosis-ExtraBold.otf", 25 * k, Hex(0x6B4234), 0, {}});
    add(PanelCommand{rect(100, 175, 164, 27), 13.5F * k, Hex(0x5E3A4C), Hex(0x74495C), 2.5F * k, ink, 0});
    add(PanelCommand{rect(103, 178, 110, 21), 10.5F * k, Hex(0xFFD852), Hex(0xFF9F24), 0, {}, 0});
    add(PopClip{});
    return list;
}

}  // namespace preview
