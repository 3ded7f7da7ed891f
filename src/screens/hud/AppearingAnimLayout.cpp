/*
 * Slides an edge element between its resting place and a hidden offset towards its side. Inject
 * lists the element with the container, if one is bound, and whoever walks that list works out
 * HiddenOffset for the screen and passes it to Move.
 */
#include "screens/hud/AppearingAnimLayout.h"

#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace screens::hud {

glm::vec2 AppearingAnimLayout::HiddenOffset(glm::ivec2 screenPixels) const {
    // Integer division drops the remainder: a screen of 1080 by 1925 gives w = 216 and h = 192.
    const int w = screenPixels.x / 5;
    const int h = screenPixels.y / 10;
    switch (_side) {
        case Side::Left:
            return {-w, 0};
        case Side::Right:
            return {w, 0};
        case Side::Top:
            return {0, h};
        case Side::Bottom:
            return {0, -h};
    }
    return {0, 0};
}

void AppearingAnimLayout::Move(glm::vec2 offset, double duration) {
    auto* rect = Object().GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // The earlier slide is stopped first, so that two tweens don't pull at one position when a
    // window closes before the interface has finished hiding.
    _move.Kill();
    _move = engine::ui::AnchoredMove(Object().GetScene().Services().tweens, *rect, offset, duration);
}

void AppearingAnimLayout::Inject(engine::Container& container) {
    if (auto* layouts = container.TryResolve<ContainerAppearingAnimLayouts>()) {
        layouts->AddItem(engine::Ref<AppearingAnimLayout>(this));
    }
}

}  // namespace screens::hud
