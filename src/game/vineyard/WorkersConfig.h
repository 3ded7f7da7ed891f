#pragma once

#include <glm/glm.hpp>

#include "engine/assets/AssetRef.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/scene/Transform.h"

namespace game::vineyard {

/// The scene's side of the field workers: their two templates, the box they appear and rest in, and where their
/// figures are placed.
class WorkersConfig : public engine::Component {
public:
    static constexpr const char* SaveKey = "FieldWorkersData";

    engine::AssetRef<engine::SceneTemplate> GathererPrefab;
    engine::AssetRef<engine::SceneTemplate> PlanterPrefab;
    engine::Ref<engine::BoxCollider> SpawnArea;
    engine::Ref<engine::SceneObject> Parent;

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

    /// A new random point of the box, on the ground.
    glm::vec3 PositionInBounds() const;

private:
    engine::Random* _random = nullptr;
};

}  // namespace game::vineyard
