#pragma once

#include <array>
#include <cstddef>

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
/// figures are placed. Resting places are spread out: each new one is the best of a few random candidates, the one
/// farthest from the places handed out last, so that idle workers stand apart instead of in a heap.
class WorkersConfig : public engine::Component {
public:
    static constexpr const char* SaveKey = "FieldWorkersData";

    engine::AssetRef<engine::SceneTemplate> GathererPrefab;
    engine::AssetRef<engine::SceneTemplate> PlanterPrefab;
    engine::Ref<engine::BoxCollider> SpawnArea;
    engine::Ref<engine::SceneObject> Parent;

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

    /// A new point of the box, on the ground, away from the last ones given.
    glm::vec3 PositionInBounds();

private:
    static constexpr std::size_t Candidates = 8;
    static constexpr std::size_t Remembered = 12;

    glm::vec3 RandomPoint() const;
    float DistanceToRecent(const glm::vec3& point) const;

    engine::Random* _random = nullptr;
    std::array<glm::vec3, Remembered> _recent{};
    std::size_t _recentCount = 0;
    std::size_t _nextRecent = 0;
};

}  // namespace game::vineyard
