/*
 * Returns a bush to an empty place and answers where it and its drop point are, with the origin
 * standing in when the view is gone.
 */
#include "game/vineyard/FieldPlots.h"
#include "game/vineyard/VineyardComponents.h"

namespace game::vineyard {

void BushComponent::Reset() {
    if (View) {
        View->SetLevel(0);
        View->PlayVFX();
        if (BushAnimator* animator = View->Animator()) {
            animator->Gather();
        }
    }
    State = BushState::Free;
    Timer = 0;
}

glm::vec3 BushComponent::Position() const { return View ? View->GetTransform().Position() : glm::vec3(0); }

glm::vec3 BushComponent::WarehousePoint() const {
    if (!View) {
        return glm::vec3(0);
    }
    const auto* plot = View->Object().GetComponentInParent<FieldProductionInstaller>();
    // A view outside any plot uses its own position.
    return plot ? plot->DropPoint() : Position();
}

}  // namespace game::vineyard
