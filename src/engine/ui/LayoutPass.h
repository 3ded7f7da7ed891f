#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Diagnostics;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class HitList;
class IFontMetrics;

/// Lays out an element and everything below it inside a parent of `parentSize` units on `parentSpace`: fitters
/// first, then the element's own rectangle, then its layout group, then its children.
void LayoutElement(RectTransform& rect, glm::vec2 parentSize, const UiSpace& parentSpace, float screenHeight);
/// Lays out the children of an object (those with no rectangle pass their parent's on to their own children).
void LayoutChildren(SceneObject& object, glm::vec2 size, const UiSpace& space, float screenHeight);

/// Lays a canvas out on a screen of `screen` pixels; world-space canvases are projected through `viewProjection`.
/// Returns false when the canvas cannot be seen (a world canvas behind the camera). With `hits`, adds the canvas's
/// touch targets to it as the walk places them, as `CollectCanvas` would gather them after the layout.
bool LayoutCanvas(Canvas& canvas, glm::vec2 screen, const glm::mat4& viewProjection, HitList* hits = nullptr);

/// A graphic as the last layout left it, in draw order, for touches.
struct HitEntry {
    Ref<Graphic> graphic;
    Ref<RectTransform> rect;
    std::optional<PixelRect> clip;  // y down
    bool blocks = true;             // no canvas group above lets touches through
};

/// The touch targets of a layout in draw order, written again at every layout over the last one's: an entry that
/// names the same graphic and rectangle as the one it replaces keeps its handles, so an interface that stands still
/// takes and drops no handles from frame to frame.
class HitList {
public:
    /// Starts a layout's list; what the last one held is overwritten by the adds that follow and dropped at `End`.
    void Begin() { _used = 0; }
    void Add(Graphic& graphic, RectTransform& rect, const std::optional<PixelRect>& clip, bool blocks);
    void End();
    const std::vector<HitEntry>& Entries() const { return _entries; }

private:
    std::vector<HitEntry> _entries;
    std::size_t _used = 0;
};

/// Walks a laid-out canvas in draw order: parents before children, siblings in order, components in order.
/// Appends the drawing to `list` and the touch targets to `hits`; with no list it draws nothing and gathers only the
/// targets. A graphic that throws while drawing is reported and skipped.
void CollectCanvas(Canvas& canvas, DrawList* list, IFontMetrics& fonts, HitList& hits, Diagnostics& diagnostics);

}  // namespace engine::ui
