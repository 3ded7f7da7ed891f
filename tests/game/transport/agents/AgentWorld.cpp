/*
 * Connects a new truck's components to its child objects and notes the boxes and bed for the
 * tests.
 */
#include "game/transport/agents/AgentWorld.h"

namespace game::transport::test {

void AgentWorld::DescribeTruck(engine::SceneObject& truck, TransportAnimationComponent& animation,
                               TransportVfxComponent& vfx, ResourceCharacterSelector& selector,
                               engine::SceneObject& sleep, engine::SceneObject& bed,
                               const std::vector<engine::SceneObject*>& boxes) {
    animation.SetParts(truck.GetComponent<MovementComponent>(), nullptr);
    vfx.SetSleepVfx(&sleep);
    selector.SetCargo(&bed);
    // The result is used unchecked, so the selector must already know this key.
    selector.Find("resources/grapes_pack")->SetElements(boxes);
    // Replaced with each truck, so BoxesShown counts the latest one's boxes.
    boxObjects = boxes;
    bedObject = &bed;
}

}  // namespace game::transport::test
