/*
 * Keeps the registered canvases, lays them out, sends touches to the controls under them and
 * builds the draw list. Layout refills the hit targets and the list of shown canvases and marks
 * the drawing stale; GetDrawList then collects the commands from those canvases when first asked.
 * RouteInput tests touches against the targets of the latest layout and keeps one gesture per
 * finger from press to release. Canvases and handlers are held through Ref and looked up again
 * before use, since a callback may remove them.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/SpriteSize.h"

namespace engine {

using namespace ui;

namespace {

/// The nearest enabled component of type T on the object or above it.
template <class T>
Component* FindHandler(Component* from) {
    // Starts at the object itself and climbs towards the root. A disabled handler does not stop
    // the search, so one further up can still be found.
    for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const auto& component : t->Object().Components()) {
            if (dynamic_cast<T*>(component.get()) && component->ActiveAndEnabled()) {
                return component.get();
            }
        }
    }
    return nullptr;
}

/// A finger's gesture: what it pressed, what may take a drag, and whether a drag began.
struct Gesture {
    // Emptied when a different component takes the gesture over as a drag, so that it gets no
    // second release.
    Ref<Component> press;
    Ref<Component> drag;
    glm::vec2 pressPosition{0.0F};
    glm::vec2 lastPosition{0.0F};
    bool dragging = false;
    bool leftPress = false;  // the finger has moved off what it pressed
};

/// Whether an object above the canvas holds a canvas, enabled or not, as a search of its parents finds one.
bool InsideCanvas(const Canvas& canvas) {
    // Starts at the parent, as the canvas would otherwise find itself.
    for (const Transform* above = canvas.GetTransform().Parent(); above; above = above->Parent()) {
        if (FirstOfKind<Canvas>(above->Object())) {
            return true;
        }
    }
    return false;
}

}  // namespace

struct UiSystem::Impl {
    Input& input;
    Diagnostics& diagnostics;
    glm::vec2 screen{0.0F};
    IFontMetrics* fonts = nullptr;
    FixedFontMetrics fixedFonts;
    Assets* assets = nullptr;
    // Sizes by the path as asked for, including the fallback for pictures that were not found or
    // not readable.
    std::unordered_map<std::string, glm::vec2> spriteSizes;
    glm::mat4 viewProjection{1.0F};
    float dragThreshold = 10;
    std::vector<Ref<Canvas>> canvases;  // in order of registration
    // The drawing is gathered when it is first asked for after a layout, from the canvases that layout showed: a
    // frame stepped without being drawn builds none.
    DrawList drawList;
    std::vector<Ref<Canvas>> shown;
    bool drawListStale = false;
    HitList hits;
    std::vector<Canvas*> order;  // the canvases in draw order, kept for its room
    std::unordered_map<int, Gesture> gestures;
    bool laidOut = false;

    Impl(Input& i, Diagnostics& d) : input(i), diagnostics(d) {}

    // Drops canvases that are gone, then sorts world-space ones first and the rest by sort order,
    // with ties in order of registration. Registering A (screen, 1), B (world, 5), C (screen, 0)
    // and D (screen, 1) gives B, C, A, D. The next call overwrites the returned list.
    const std::vector<Canvas*>& DrawOrder() {
        std::erase_if(canvases, [](const Ref<Canvas>& c) { return !c; });
        order.clear();
        for (const Ref<Canvas>& canvas : canvases) {
            order.push_back(canvas.Get());
        }
        std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
            const bool aWorld = a->Mode() == RenderMode::WorldSpace;
            const bool bWorld = b->Mode() == RenderMode::WorldSpace;
            if (aWorld != bWorld) {
                return aWorld;
            }
            return a->SortOrder() < b->SortOrder();
        });
        return order;
    }

    template <class T, class F>
    void Send(const Ref<Component>& target, const char* what, F&& call) {
        // An empty target, or one that is not a T, is passed over silently, so callers need not
        // check first. The guard's label reads like "interface click on Play".
        if (Component* component = target.Get()) {
            if (auto* handler = dynamic_cast<T*>(component)) {
                diagnostics.Guard(std::string("interface ") + what + " on " + component->Object().Name(),
                                  [&] { call(*handler); });
            }
        }
    }

    void Route(const Touch& touch, Graphic* hit, Gesture& gesture);
};

UiSystem::UiSystem(Input& input, Diagnostics& diagnostics) : _impl(std::make_unique<Impl>(input, diagnostics)) {}

UiSystem::~UiSystem() = default;

void UiSystem::SetScreenSize(glm::vec2 pixels) { _impl->screen = pixels; }
glm::vec2 UiSystem::ScreenSize() const { return _impl->screen; }
void UiSystem::SetFontMetrics(IFontMetrics* fonts) { _impl->fonts = fonts; }
IFontMetrics& UiSystem::Fonts() { return _impl->fonts ? *_impl->fonts : _impl->fixedFonts; }
void UiSystem::SetAssets(Assets* assets) { _impl->assets = assets; }
void UiSystem::SetViewProjection(const glm::mat4& viewProjection) { _impl->viewProjection = viewProjection; }
void UiSystem::SetDragThreshold(float units) { _impl->dragThreshold = units; }

glm::vec2 UiSystem::SpriteSize(const std::string& path) {
    constexpr glm::vec2 fallback{64.0F};
    // This answer is not remembered, so real sizes are read once assets have been set.
    if (!_impl->assets || path.empty()) {
        return fallback;
    }
    auto found = _impl->spriteSizes.find(path);
    if (found != _impl->spriteSizes.end()) {
        return found->second;
    }
    glm::vec2 size = fallback;
    // An exact file name wins over the added extensions, and .svg wins over .png: "icons/star"
    // tries itself, then "icons/star.svg", then "icons/star.png".
    for (const std::string& file : {path, path + ".svg", path + ".png"}) {
        if (_impl->assets->Exists(file)) {
            size = ReadSpriteSize(_impl->assets->ReadText(file)).value_or(fallback);
            break;
        }
    }
    _impl->spriteSizes.emplace(path, size);
    return size;
}

void UiSystem::Register(Canvas& canvas) {
    Ref<Canvas> ref(canvas);
    // Registering twice keeps the canvas's first place, which decides ties in the draw order.
    if (std::find(_impl->canvases.begin(), _impl->canvases.end(), ref) == _impl->canvases.end()) {
        _impl->canvases.push_back(ref);
    }
}

void UiSystem::Unregister(Canvas& canvas) { std::erase(_impl->canvases, Ref<Canvas>(canvas)); }

void UiSystem::Layout() {
    Impl& impl = *_impl;
    impl.hits.Begin();
    // The targets gathered so far stand even when a canvas's layout throws.
    struct EndHits {
        HitList& hits;
        ~EndHits() { hits.End(); }
    } endHits{impl.hits};
    impl.shown.clear();
    // Walks the separate order list, so registering or unregistering a canvas during its layout
    // does not disturb the loop; a new canvas joins at the next layout.
    for (Canvas* canvas : impl.DrawOrder()) {
        // A canvas inside another one's tree is drawn as part of it.
        if (InsideCanvas(*canvas)) {
            continue;
        }
        // An inactive canvas is not laid out at all, so it adds neither touch targets nor drawing.
        if (!canvas->ActiveAndEnabled() || !LayoutCanvas(*canvas, impl.screen, impl.viewProjection, &impl.hits)) {
            continue;
        }
        impl.shown.emplace_back(*canvas);
    }
    impl.drawListStale = true;
    impl.laidOut = true;
}

void UiSystem::RebuildImmediate(RectTransform& rect) {
    // Without an earlier layout there is no parent size or space to start from, so everything is
    // laid out instead.
    if (!rect.LaidOut()) {
        Layout();
        return;
    }
    // Reuses the parent's measures as the last layout left them, so a change further up shows only
    // after a full layout.
    LayoutElement(rect, rect.ParentSize(), rect.ParentSpace(), rect.ScreenHeight());
}

const DrawList& UiSystem::GetDrawList() const {
    // The const method can still rebuild the list, as constness does not reach through the pointer
    // to Impl.
    Impl& impl = *_impl;
    if (impl.drawListStale) {
        impl.drawListStale = false;
        impl.drawList.commands.clear();
        // Collecting needs a hit list to write to; a throwaway one keeps the targets that HitTest
        // reads unchanged.
        HitList hits;  // the layout's own stand
        for (const Ref<Canvas>& canvas : impl.shown) {
            // A canvas may have gone since the layout that showed it.
            if (Canvas* shown = canvas.Get()) {
                CollectCanvas(*shown, &impl.drawList, _impl->fonts ? *_impl->fonts : _impl->fixedFonts, hits,
                              impl.diagnostics);
            }
        }
    }
    return impl.drawList;
}

Graphic* UiSystem::HitTest(glm::vec2 screenUp) const {
    // Touches count y upwards and clip rectangles downwards: on a screen 1280 high, y 100 becomes
    // 1180. Graphic::Hit below takes the unflipped point.
    const glm::vec2 down{screenUp.x, _impl->screen.y - screenUp.y};
    const std::vector<HitEntry>& hits = _impl->hits.Entries();
    // Later entries lie on top, so the search runs backwards and the first match wins.
    for (auto entry = hits.rbegin(); entry != hits.rend(); ++entry) {
        Graphic* graphic = entry->graphic.Get();
        RectTransform* rect = entry->rect.Get();
        if (!graphic || !rect || !entry->blocks || !graphic->RaycastTarget() || !graphic->ActiveAndEnabled()) {
            continue;
        }
        if (entry->clip && !Inside(*entry->clip, down)) {
            continue;
        }
        if (graphic->Hit(*rect, screenUp)) {
            return graphic;
        }
    }
    return nullptr;
}

void UiSystem::RouteInput() {
    Impl& impl = *_impl;
    // Touches that arrive before any layout would find no targets, so one is made first.
    if (!impl.laidOut && impl.input.TouchCount() > 0) {
        Layout();
    }
    std::vector<int> present;
    for (const Touch& touch : impl.input.Touches()) {
        present.push_back(touch.fingerId);
        Graphic* hit = HitTest(touch.position);
        impl.input.SetOverInterface(touch.fingerId, hit != nullptr);
        if (touch.phase == TouchPhase::Began) {
            Gesture gesture;
            gesture.press = FindHandler<IPointerHandler>(hit);
            gesture.drag = FindHandler<IDragHandler>(hit);
            gesture.pressPosition = gesture.lastPosition = touch.position;
            // A new press replaces whatever gesture was still stored under the same finger id.
            impl.gestures[touch.fingerId] = gesture;
        }
        auto found = impl.gestures.find(touch.fingerId);
        // A finger whose beginning was not seen has no gesture and gets no events, though it still
        // counts as over the interface or not.
        if (found != impl.gestures.end()) {
            impl.Route(touch, hit, found->second);
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                impl.gestures.erase(touch.fingerId);
            }
        }
    }
    // A finger that vanished without ending lets go of what it held.
    for (auto it = impl.gestures.begin(); it != impl.gestures.end();) {
        // Handlers get their closing calls at the last known position with no movement, and no
        // click follows. A press already handed over to a drag is empty here, so it is not
        // released twice.
        if (std::find(present.begin(), present.end(), it->first) == present.end()) {
            PointerData data{it->first, it->second.lastPosition, it->second.pressPosition, glm::vec2(0.0F)};
            if (it->second.dragging) {
                impl.Send<IDragHandler>(it->second.drag, "end drag", [&](IDragHandler& h) { h.OnEndDrag(data); });
            }
            impl.Send<IPointerHandler>(it->second.press, "pointer up",
                                       [&](IPointerHandler& h) { h.OnPointerUp(data); });
            it = impl.gestures.erase(it);
        } else {
            ++it;
        }
    }
}

// Takes one touch step through the gesture. Down returns at once; otherwise the order is begin
// drag, drag, exit, end drag, up, click. A finger that first passes the threshold on its last step
// still gets begin and end drag within the same call.
void UiSystem::Impl::Route(const Touch& touch, Graphic* hit, Gesture& gesture) {
    // The movement has to be taken before lastPosition is updated, or it would always be zero.
    PointerData data{touch.fingerId, touch.position, gesture.pressPosition, touch.position - gesture.lastPosition};
    gesture.lastPosition = touch.position;
    if (touch.phase == TouchPhase::Began) {
        data.delta = glm::vec2(0.0F);
        Send<IPointerHandler>(gesture.press, "pointer down", [&](IPointerHandler& h) { h.OnPointerDown(data); });
        return;
    }
    // The threshold grows with the screen's width: 10 stays 10 pixels at a width of 720 and
    // becomes 20 at 1440. With no width set it is used unscaled.
    const float threshold = dragThreshold * (screen.x > 0 ? screen.x / 720.0F : 1.0F);
    if (!gesture.dragging && gesture.drag && glm::length(touch.position - gesture.pressPosition) >= threshold) {
        gesture.dragging = true;
        // A separate press handler is released without a click, for example a button inside a
        // dragged list. If one component handles both, it keeps its press.
        if (gesture.press && gesture.press != gesture.drag) {
            Send<IPointerHandler>(gesture.press, "pointer up", [&](IPointerHandler& h) { h.OnPointerUp(data); });
            gesture.press = nullptr;
        }
        Send<IDragHandler>(gesture.drag, "begin drag", [&](IDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The step that starts a drag is also delivered as its first movement, but the distance
    // covered before it is not.
    if (gesture.dragging && data.delta != glm::vec2(0.0F)) {
        Send<IDragHandler>(gesture.drag, "drag", [&](IDragHandler& h) { h.OnDrag(data); });
    }
    const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Only a finger that travelled leaves what it pressed: a still one may find the control shrunk or covered
    // under it, and a lifted one gets its release.
    if (!lifted && gesture.press && !gesture.leftPress &&
        glm::length(touch.position - gesture.pressPosition) >= threshold &&
        FindHandler<IPointerHandler>(hit) != gesture.press.Get()) {
        // Exit is sent at most once per gesture, even if the finger comes back and leaves again.
        gesture.leftPress = true;
        Send<IPointerHandler>(gesture.press, "pointer exit", [&](IPointerHandler& h) { h.OnPointerExit(data); });
    }
    if (!lifted) {
        return;
    }
    if (gesture.dragging) {
        Send<IDragHandler>(gesture.drag, "end drag", [&](IDragHandler& h) { h.OnEndDrag(data); });
    }
    const Ref<Component> press = gesture.press;
    Send<IPointerHandler>(press, "pointer up", [&](IPointerHandler& h) { h.OnPointerUp(data); });
    // A cancelled touch never clicks, and neither does one lifted over another handler. The press
    // is tested again because the pointer up call may have removed it.
    if (touch.phase == TouchPhase::Ended && press && FindHandler<IPointerHandler>(hit) == press.Get()) {
        Send<IPointerHandler>(press, "click", [&](IPointerHandler& h) { h.OnPointerClick(data); });
    }
}

}  // namespace engine
