/*
 * Draws eight idle positions from a WorkersConfig whose spawn area is a trigger box and checks
 * that they lie inside it and keep apart. The fixture builds a small scene and ties the
 * configuration to the box and to a random source with a fixed seed. The test judges the points
 * together, since spacing belongs to the whole series of calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/container/Container.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Random.h"
#include "game/vineyard/WorkersConfig.h"
#include "support/SceneFixture.h"

namespace game::vineyard {
namespace {

/// The estate's resting box: long and narrow, so that points drawn on their own often land side by side.
class RestingPlaces : public testing_support::WorldFixture {
protected:
    RestingPlaces() {
        engine::SceneObject& area = World().CreateObject("Spawn area");
        area.GetTransform().SetPosition({1.8F, 0, 20.2F});
        box = &area.AddComponent<engine::BoxCollider>();
        box->SetTrigger(true);
        // Around the centre at 1.8 and 20.2 this spans x from 0.6 to 3.0 and z from 15.7 to 24.7.
        box->SetSize({2.4F, 1, 9});
        config = &World().CreateObject("Vineyard").AddComponent<WorkersConfig>();
        config->SpawnArea = box;
        // Bound before Inject, which resolves the configuration's dependencies from this
        // container.
        container.Bind<engine::Random>().FromInstance(random);
        config->Inject(container);
    }

    static float NearestPair(const std::vector<glm::vec3>& points) {
        // Fewer than two points leave this maximum as the result.
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < points.size(); ++i) {
            for (std::size_t j = i + 1; j < points.size(); ++j) {
                nearest = std::min(nearest, glm::distance(points[i], points[j]));
            }
        }
        return nearest;
    }

    engine::Random random{7};
    engine::Container container;
    engine::BoxCollider* box = nullptr;
    WorkersConfig* config = nullptr;
};

TEST_F(RestingPlaces, EightIdleWorkersStandInsideTheBoxAndApart) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < 8; ++i) {
        points.push_back(config->PositionInBounds());
    }
    const engine::Bounds bounds = box->WorldBounds();
    for (const glm::vec3& point : points) {
        EXPECT_GE(point.x, bounds.Min().x);
        EXPECT_LE(point.x, bounds.Max().x);
        EXPECT_GE(point.z, bounds.Min().z);
        EXPECT_LE(point.z, bounds.Max().z);
        EXPECT_EQ(point.y, 0.0F);
    }
    // Eight points in 21.6 square units: even spread gives about 1.6 between neighbours; a heap gives almost none.
    EXPECT_GT(NearestPair(points), 0.9F);
}

}  // namespace
}  // namespace game::vineyard
