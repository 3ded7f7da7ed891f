#include "engine/ui/LayoutPass.h"

#include "engine/runtime/Diagnostics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/WorldToScreen.h"

namespace engine::ui {

namespace {

// These run for every interface object every frame, so they look through the components in place rather than
// gathering them into a list first, and know them by their kinds rather than by casts.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (T* found = AsKind<T>(component.get()); found && found->Enabled()) {
            return found;
        }
    }
    return nullptr;
}

struct Collector {
    DrawList* list;  // null: touch targets only
    IFontMetrics& fonts;
    HitList& hits;
    Diagnostics& diagnostics;
    glm::vec2 restScale{0.0F};       // the canvas's pixels per unit
    std::vector<Graphic*> graphics;  // one object's, reused from object to object

    void Visit(SceneObject& object, float alpha, bool blocks, std::optional<PixelRect> clip) {
        if (!object.ActiveSelf() || object.Destroying()) {
            return;
        }
        RectTransform* rect = nullptr;
        bool drawn = false;
        for (const auto& component : object.Components()) {
            if (auto* group = AsKind<CanvasGroup>(component.get())) {
                if (group->Enabled()) {
                    alpha *= group->Alpha();
                    blocks = blocks && group->BlocksRaycasts();
                }
            } else if (!rect) {
                rect = AsKind<RectTransform>(component.get());
            }
            drawn = drawn || AsKind<Graphic>(component.get()) != nullptr;
        }
        if (rect && rect->LaidOut() && drawn) {
            // A list taken first: drawing may add or take components. Drawing never visits, so one list serves.
            graphics.clear();
            for (const auto& component : object.Components()) {
                if (auto* graphic = AsKind<Graphic>(component.get())) {
                    graphics.push_back(graphic);
                }
            }
            for (Graphic* graphic : graphics) {
                if (!graphic->Enabled()) {
                    continue;
                }
                if (list && alpha > 0) {
                    DrawContext context{*list, fonts, alpha, restScale};
                    try {
                        graphic->Draw(context, *rect);
                    } catch (...) {
                        diagnostics.Report("interface drawing of " + object.Name(), std::current_exception());
                    }
                }
                hits.Add(*graphic, *rect, clip, blocks);
            }
        }
        const bool masks = rect && rect->LaidOut() && EnabledComponent<Mask>(object);
        if (masks) {
            clip = clip ? Intersect(*clip, rect->ScreenRect()) : rect->ScreenRect();
            if (list) {
                list->commands.push_back({PushClip{rect->ScreenRect()}, alpha});
            }
        }
        for (Transform* child : object.GetTransform().Children()) {
            Visit(child->Object(), alpha, blocks, clip);
        }
        if (masks && list) {
            list->commands.push_back({PopClip{}, alpha});
        }
    }
};

}  // namespace

namespace {

/// The touch targets a layout gathers on its way down, as the collector would: none without a list.
struct Targets {
    HitList* hits = nullptr;
    bool blocks = true;  // no canvas group above lets touches through
    std::optional<PixelRect> clip;
};

/// Whether the object's own canvas groups let touches through, as the collector counts them.
void CountGroups(const SceneObject& object, Targets& targets) {
    for (const auto& component : object.Components()) {
        if (auto* group = AsKind<CanvasGroup>(component.get()); group && group->Enabled()) {
            targets.blocks = targets.blocks && group->BlocksRaycasts();
        }
    }
}

void LayChildren(SceneObject& object, glm::vec2 size, const UiSpace& space, float screenHeight, const Targets& targets);

// An element's targets are taken once it is placed: nothing laid out after it moves it or its masks.
void Lay(RectTransform& rect, glm::vec2 parentSize, const UiSpace& parentSpace, float screenHeight, Targets targets) {
    SceneObject& object = rect.Object();
    if (auto* fitter = EnabledComponent<ContentSizeFitter>(object)) {
        fitter->Apply(rect, parentSize);
    }
    if (auto* fitter = EnabledComponent<AspectRatioFitter>(object)) {
        fitter->Apply(rect, parentSize);
    }
    const UiSpace space = rect.Place(parentSize, parentSpace, screenHeight);
    if (auto* group = EnabledComponent<LayoutGroup>(object)) {
        group->Arrange(rect);
    }
    if (targets.hits) {
        CountGroups(object, targets);
        for (const auto& component : object.Components()) {
            if (auto* graphic = AsKind<Graphic>(component.get()); graphic && graphic->Enabled()) {
                targets.hits->Add(*graphic, rect, targets.clip, targets.blocks);
            }
        }
        if (EnabledComponent<Mask>(object)) {
            targets.clip = targets.clip ? Intersect(*targets.clip, rect.ScreenRect()) : rect.ScreenRect();
        }
    }
    LayChildren(object, rect.Size(), space, screenHeight, targets);
}

void LayChildren(SceneObject& object, glm::vec2 size, const UiSpace& space, float screenHeight,
                 const Targets& targets) {
    for (Transform* child : object.GetTransform().Children()) {
        SceneObject& childObject = child->Object();
        if (!childObject.ActiveSelf() || childObject.Destroying()) {
            continue;
        }
        if (auto* rect = FirstOfKind<RectTransform>(childObject)) {
            Lay(*rect, size, space, screenHeight, targets);
        } else if (targets.hits) {
            // An object without a rectangle shows nothing itself, but its groups count for what is below it.
            Targets below = targets;
            CountGroups(childObject, below);
            LayChildren(childObject, size, space, screenHeight, below);
        } else {
            LayChildren(childObject, size, space, screenHeight, targets);
        }
    }
}

}  // namespace

void LayoutElement(RectTransform& rect, glm::vec2 parentSize, const UiSpace& parentSpace, float screenHeight) {
    Lay(rect, parentSize, parentSpace, screenHeight, {});
}

void LayoutChildren(SceneObject& object, glm::vec2 size, const UiSpace& space, float screenHeight) {
    LayChildren(object, size, space, screenHeight, {});
}

bool LayoutCanvas(Canvas& canvas, glm::vec2 screen, const glm::mat4& viewProjection, HitList* hits) {
    auto* rect = FirstOfKind<RectTransform>(canvas.Object());
    if (!rect || screen.x <= 0 || screen.y <= 0) {
        return false;
    }
    Targets targets;
    if (hits && canvas.Object().ActiveSelf() && !canvas.Object().Destroying()) {
        targets.hits = hits;
        for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent()) {
            CountGroups(t->Object(), targets);
        }
    }
    if (canvas.Mode() == RenderMode::ScreenOverlay) {
        const float scale = canvas.ScaleFor(screen);
        rect->Stretch();
        Lay(*rect, screen / scale, UiSpace{glm::vec2(0.0F), glm::vec2(scale)}, screen.y, targets);
        return true;
    }
    // In the world the canvas stands at its object's position, facing the screen, sized by its rectangle in units
    // that the object's scale turns into world units.
    const Transform& transform = canvas.GetTransform();
    const glm::vec3 centre = WorldToScreen(viewProjection, transform.Position(), screen);
    const glm::vec3 side = WorldToScreen(viewProjection, transform.Position() + transform.Right(), screen);
    if (centre.z <= 0 || side.z <= 0) {
        return false;
    }
    const float pixelsPerWorldUnit = glm::length(glm::vec2(side) - glm::vec2(centre));
    rect->SetAnchors(glm::vec2(0.0F), glm::vec2(0.0F));
    rect->SetAnchoredPosition(glm::vec2(0.0F));
    Lay(*rect, glm::vec2(0.0F), UiSpace{glm::vec2(centre), glm::vec2(pixelsPerWorldUnit)}, screen.y, targets);
    return true;
}

void HitList::Add(Graphic& graphic, RectTransform& rect, const std::optional<PixelRect>& clip, bool blocks) {
    if (_used == _entries.size()) {
        _entries.push_back({graphic, rect, clip, blocks});
    } else {
        HitEntry& entry = _entries[_used];
        // A handle whose target lives on is that target's handle already; one whose target went takes the new one.
        if (entry.graphic.Get() != &graphic) {
            entry.graphic = graphic;
        }
        if (entry.rect.Get() != &rect) {
            entry.rect = rect;
        }
        entry.clip = clip;
        entry.blocks = blocks;
    }
    ++_used;
}

void HitList::End() { _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(_used), _entries.end()); }

void CollectCanvas(Canvas& canvas, DrawList* list, IFontMetrics& fonts, HitList& hits, Diagnostics& diagnostics) {
    Collector collector{list, fonts, hits, diagnostics, glm::vec2(0.0F), {}};
    if (const auto* rect = FirstOfKind<RectTransform>(canvas.Object()); rect && rect->LaidOut()) {
        collector.restScale = rect->Space().scale;
    }
    float alpha = 1;
    bool blocks = true;
    for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent()) {
        for (const auto& component : t->Object().Components()) {
            auto* group = AsKind<CanvasGroup>(component.get());
            if (group && group->Enabled()) {
                alpha *= group->Alpha();
                blocks = blocks && group->BlocksRaycasts();
            }
        }
    }
    collector.Visit(canvas.Object(), alpha, blocks, std::nullopt);
}

}  // namespace engine::ui
