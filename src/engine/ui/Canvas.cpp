/*
 * Ties canvases to the interface system while they are enabled, works out their pixel scale, and
 * answers whether canvas groups let a control be pressed.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::Describe(Fields& fields) {
    fields("mode", _mode);
    fields("sortOrder", _sortOrder);
    fields("referenceWidth", _referenceWidth);
    fields("referenceHeight", _referenceHeight);
}

float Canvas::ScaleFor(glm::vec2 screen) const {
    const float byWidth = screen.x / _referenceWidth;
    // The smaller ratio wins, so both reference sides fit. With 720 by 1280, a 1536 by 2048 screen
    // gives 2.13 and 1.6, hence 1.6. A reference height of zero or less leaves the width alone to
    // decide.
    return _referenceHeight > 0 ? std::min(byWidth, screen.y / _referenceHeight) : byWidth;
}

void Canvas::Awake() {
    if (!Object().GetComponent<RectTransform>()) {
        Object().AddComponent<RectTransform>();
    }
}

void Canvas::OnEnable() { System()->Register(*this); }

void Canvas::OnDisable() { System()->Unregister(*this); }

UiSystem* Canvas::System() const { return &Object().GetScene().Services().ui; }

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("interactable", _interactable);
    fields("blocksRaycasts", _blocksRaycasts);
}

bool GroupsInteractable(const SceneObject& object) {
    // Starts at the object itself, so a group on the control counts too; disabled groups are
    // passed over.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (CanvasGroup* group : t->Object().GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !group->Interactable()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace engine::ui
