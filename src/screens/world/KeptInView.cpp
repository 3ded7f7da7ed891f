/*
 * Keeps a sign in the part of the screen left free by the insets, moving it no further than needed
 * from its home. LateUpdate projects the home point each time, measures the sign in pixels, asks
 * MoveInto for the shift and turns that back into world units. Working from the stored home and
 * not from the present position keeps shifts from adding up. A sign whose home is itself out of
 * view is put back there and hidden.
 */
#include "screens/world/KeptInView.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace screens::world {
namespace {

// Interface units to pixels as the screen's canvas counts them: its reference width across a phone, its reference
// height up a screen wider than that.
constexpr glm::vec2 ReferenceSize(720.0F, 1280.0F);

// The smaller ratio wins: 1080 by 1920 gives 1.5, while 1920 by 1080 gives about 0.84, from the
// height.
float PixelsPerUnit(glm::vec2 screen) { return std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y); }

}  // namespace

void KeptInView::Describe(engine::Fields& f) {
    f("topInset", _topInset);
    f("bottomInset", _bottomInset);
    f("sideInset", _sideInset);
}

void KeptInView::Construct(engine::render::Camera& camera) { _cam = engine::Ref<engine::render::Camera>(&camera); }

// Gives the shift in pixels, per axis. With free room 0 to 100, a centre at 10 and a half size of
// 20, low is 10 and high is 70, so the move is 10. With a centre at 30 and a half size of 60, low
// is 30 and high is 10, so the move is 20 and the centre lands at 50.
glm::vec2 KeptInView::MoveInto(glm::vec2 centre, glm::vec2 halfSize, glm::vec2 freeMin, glm::vec2 freeMax) {
    glm::vec2 move(0.0F);
    for (int axis = 0; axis < 2; ++axis) {
        // How far the near edge stands out past the free room's low side, and the room left on its high side.
        const float low = freeMin[axis] - (centre[axis] - halfSize[axis]);
        const float high = freeMax[axis] - (centre[axis] + halfSize[axis]);
        // A sign larger than the room is centred in it; otherwise at most one side stands out.
        const bool larger = 2 * halfSize[axis] > freeMax[axis] - freeMin[axis];
        move[axis] = larger ? (low + high) / 2 : std::max(low, 0.0F) + std::min(high, 0.0F);
    }
    return move;
}

void KeptInView::LateUpdate() {
    const engine::render::Camera* camera = _cam.Get();
    engine::Transform& transform = GetTransform();
    const engine::Transform* parent = transform.Parent();
    const auto* rect = Object().GetComponent<engine::ui::RectTransform>();
    if (camera == nullptr || parent == nullptr || rect == nullptr) {
        return;
    }
    // Taken once, before the first shift, and in the parent's space, so the home follows the
    // parent when that moves.
    if (!_home) {
        _home = transform.LocalPosition();
    }
    const glm::vec3 home = glm::vec3(parent->LocalToWorld() * glm::vec4(*_home, 1.0F));
    const glm::vec3 right = parent->Right();
    const glm::vec3 up = parent->Up();
    const glm::vec3 centre = camera->WorldToScreenPoint(home);
    // Projecting a point one world unit away along each parent axis gives the pixels per unit at
    // this depth and angle.
    const glm::vec3 across = camera->WorldToScreenPoint(home + right);
    const glm::vec3 upward = camera->WorldToScreenPoint(home + up);
    const float perRight = glm::length(glm::vec2(across) - glm::vec2(centre));
    const float perUp = glm::length(glm::vec2(upward) - glm::vec2(centre));
    // Catches a home behind the camera or an axis seen end on; it also keeps the divisions by
    // perRight and perUp below from dividing by zero.
    if (centre.z <= 0 || perRight <= 0 || perUp <= 0) {
        transform.SetLocalPosition(*_home);
        Show(false);
        return;
    }
    const glm::vec2 screen = camera->Viewport();
    const float unit = PixelsPerUnit(screen);
    const float bottom = _bottomInset * unit;
    const float top = screen.y - _topInset * unit;
    // Tests the home point, not the sign's edges. Sideways the full screen width counts, and the
    // side inset only limits where the sign may be moved.
    if (centre.x < 0 || centre.x > screen.x || centre.y < bottom || centre.y > top) {
        transform.SetLocalPosition(*_home);
        Show(false);
        return;
    }
    const glm::vec3 scale = transform.LossyScale();
    // Size times world scale gives world units, times pixels per unit gives pixels; half of that
    // reaches from centre to edge.
    const glm::vec2 halfSize = rect->SizeDelta() * glm::vec2(scale) * glm::vec2(perRight, perUp) / 2.0F;
    const glm::vec2 move = MoveInto(glm::vec2(centre), halfSize, glm::vec2(_sideInset * unit, bottom),
                                    glm::vec2(screen.x - _sideInset * unit, top));
    // Pixels go back to world units along the parent's axes: a move of 30 at 15 pixels per unit is
    // 2 units.
    transform.SetPosition(home + right * (move.x / perRight) + up * (move.y / perUp));
    Show(true);
}

// Hides by transparency and leaves the object active, so LateUpdate goes on and can show the sign
// again. A hidden sign also stops blocking raycasts, so it catches no taps.
void KeptInView::Show(bool shown) {
    auto* group = Object().GetComponent<engine::ui::CanvasGroup>();
    if (group == nullptr) {
        group = &Object().AddComponent<engine::ui::CanvasGroup>();
    }
    group->SetAlpha(shown ? 1.0F : 0.0F);
    group->SetBlocksRaycasts(shown);
    group->SetInteractable(shown);
}

}  // namespace screens::world
