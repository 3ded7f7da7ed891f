#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace engine::ui {

/// A rectangle in screen pixels, from the top left, y down (as the interface lays out).
struct PixelRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// A rounded panel: one shader draws every one of them, in one batch where the texture does not change.
/// Colours are straight (not premultiplied) linear RGBA; the renderer premultiplies.
struct PanelCommand {
    PixelRect rect;
    float radius = 0;
    glm::vec4 top{1.0F};     // gradient from top...
    glm::vec4 bottom{1.0F};  // ...to bottom
    float borderWidth = 0;
    glm::vec4 border{0.0F};
    float softness = 0;  // blur of the edge, for shadows
    /// Filled to its rectangle's edges, square and with no smoothing (its radius and softness are not drawn), so
    /// that panels laid edge to edge on whole pixels join without a seam where smoothed edges would each have
    /// covered the shared pixels only in part.
    bool hardEdges = false;
};

/// An image: a rasterised icon (SVG) or sprite, by asset path, tinted.
struct ImageCommand {
    PixelRect rect;
    std::string image;  // asset path of the icon or sprite
    glm::vec4 tint{1.0F};
    /// Pixels of ink outline to dilate around the image's alpha; 0 for none.
    float outline = 0;
    glm::vec4 outlineColour{0.0F};
    /// Under a scale animation, the rectangle's size and the outline at rest, in pixels: the image is made at that
    /// size and its quad scaled to `rect`, so that a window growing in makes no new image each frame. Zero at rest.
    glm::vec2 restSize{0.0F};
    float restOutline = 0;
};

/// One run of text of one colour, already laid out: its baseline origin in pixels.
struct TextCommand {
    glm::vec2 origin{0.0F};
    std::string text;  // UTF-8, no tags: the interface has split rich text into runs
    std::string font;  // asset path of the font file
    float size = 24;   // pixels
    glm::vec4 colour{1.0F};
    float outline = 0;  // pixels
    glm::vec4 outlineColour{0.0F};
    /// Under a scale animation, the size and outline at rest, in pixels: the text is drawn from the glyphs made at
    /// that size, scaled by `size / restSize`, so that a window growing in makes no new glyphs each frame. Zero at
    /// rest.
    float restSize = 0;
    float restOutline = 0;
    /// Drawn on from where the text command just before it left off: the pieces of one line of several colours
    /// are set as the whole line would be, so that the glyphs of each stand where the line's own would and no gap
    /// opens or closes where the colour changes. Only the origin's y is read then; its x is where the layout puts
    /// the piece.
    bool follows = false;
    /// The whole-number size, in pixels, at which the layout measured the advances (the text's size in interface
    /// units): the glyphs stand where those advances put them, scaled to `size`, so that a line is drawn as wide as
    /// it was laid out on every screen, rather than as the drawn size's own hinted advances add up. Zero: those.
    float layoutSize = 0;
};

/// Pixels outside the rectangle are not drawn, for masks and scroll views. Clips nest.
struct PushClip {
    PixelRect rect;
};
struct PopClip {};

/// A camera drawn into the interface (the lootbox chest), into this rectangle.
struct ViewCommand {
    PixelRect rect;
    std::int32_t cameraObject = 0;  // instance id of the object carrying the camera
};

/// Everything the interface wants drawn this frame, back to front. Built without GL, so layout and hit tests are the
/// same in tests and play scripts; the renderer only consumes it.
struct DrawList {
    struct Command {
        std::variant<PanelCommand, ImageCommand, TextCommand, PushClip, PopClip, ViewCommand> what;
        float alpha = 1;  // canvas-group opacity multiplied down the tree
    };
    std::vector<Command> commands;
};

}  // namespace engine::ui
