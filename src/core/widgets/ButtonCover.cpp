/*
 * Takes the shadow from the parent's panel and the sibling panels on enabling, and gives it back
 * on disabling.
 */
#include "core/widgets/ButtonCover.h"

#include "engine/scene/SceneObject.h"

namespace core::widgets {

void ButtonCover::OnEnable() {
    engine::Transform* button = GetTransform().Parent();
    if (button == nullptr) {
        return;
    }
    const auto takeShadow = [this](engine::SceneObject& face) {
        // Only panels that cast a shadow are noted, so one without a shadow does not gain one
        // later.
        if (auto* panel = face.GetComponent<engine::ui::Panel>(); panel != nullptr && panel->Shadow()) {
            panel->SetShadow(false);
            _shadowed.emplace_back(panel);
        }
    };
    takeShadow(button->Object());
    for (engine::Transform* child : button->Children()) {
        if (child != &GetTransform()) {
            takeShadow(child->Object());
        }
    }
}

void ButtonCover::OnDisable() {
    for (const auto& face : _shadowed) {
        // A face may be gone by now.
        if (engine::ui::Panel* panel = face.Get()) {
            panel->SetShadow(true);
        }
    }
    _shadowed.clear();
}

}  // namespace core::widgets
