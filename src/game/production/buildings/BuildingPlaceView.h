#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game::production::buildings {

/// The place a building stands on: the point its template is built under.
class BuildingPlaceView : public engine::Component {
public:
    engine::Transform* SpawnPoint() const { return _spawnPoint ? &_spawnPoint->GetTransform() : nullptr; }

    void Describe(engine::Fields& f) override { f("spawnPoint", _spawnPoint); }

private:
    engine::Ref<engine::SceneObject> _spawnPoint;
};

}  // namespace game::production::buildings
