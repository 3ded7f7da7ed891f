#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/DrawList.h"

namespace engine {

class Assets;
class Diagnostics;
class Input;

namespace ui {
class Canvas;
class Graphic;
class IFontMetrics;
class RectTransform;
}  // namespace ui

/// The interface of one game: the canvases that are switched on, laid out once a frame after the late update, the
/// frame's touches routed to the controls under them, and the frame's draw list. Layout and hit tests need no GL,
/// so tests and play scripts press the same buttons the player does.
/// Routing, at the start of a frame: each finger's touch goes to the top-most graphic under it whose raycast target
/// is on (masks and canvas groups that let touches through considered); input learns which fingers are over the
/// interface; the nearest pointer handler above the graphic gets down, up and click, and once the finger travels
/// past the drag threshold the nearest drag handler takes the gesture over. Rectangles are those of the last
/// layout, which is what the player saw.
class UiSystem {
public:
    UiSystem(Input& input, Diagnostics& diagnostics);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void SetScreenSize(glm::vec2 pixels);
    glm::vec2 ScreenSize() const;
    /// Where text is measured; without one, text lays out with a fixed advance.
    void SetFontMetrics(ui::IFontMetrics* fonts);
    ui::IFontMetrics& Fonts();
    /// Where pictures' own sizes are read from; without it they count as 64 units square.
    void SetAssets(Assets* assets);
    glm::vec2 SpriteSize(const std::string& path);
    /// The camera through which world-space canvases are seen.
    void SetViewProjection(const glm::mat4& viewProjection);
    /// Pixels a finger travels before a press becomes a drag, in units (10).
    void SetDragThreshold(float units);

    void Register(ui::Canvas& canvas);
    void Unregister(ui::Canvas& canvas);

    /// Routes this frame's touches.
    void RouteInput();
    /// Lays every canvas out and gathers its touch targets.
    void Layout();
    /// Lays out one element and what is below it now, as the next layout would.
    void RebuildImmediate(ui::RectTransform& rect);
    /// The drawing of the canvases the last layout showed, built on the first call after that layout.
    const ui::DrawList& GetDrawList() const;

    /// The graphic that would take a touch at this screen point (pixels, y up); null over the world.
    ui::Graphic* HitTest(glm::vec2 screenUp) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
