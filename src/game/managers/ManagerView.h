#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game::managers {

/// Where a manager may walk near its building: the point its character starts from. Set per building in the scene
/// and handed to the character through the building's container.
class ManagerIdlePoints : public engine::Component {
public:
    engine::SceneObject* SpawnPoint() const { return _spawnPoint.Get(); }

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::SceneObject> _spawnPoint;
};

/// The character of a hired manager, on the root of the manager's template. It takes the walkable zone of the
/// building it was made for (none when the building has no zone).
class ManagerView : public engine::Component {
public:
    void Inject(engine::Container& container) override { container.Call(*this, &ManagerView::Construct); }
    void Construct(ManagerIdlePoints* walkableZone) { _walkableZone = walkableZone; }

    ManagerIdlePoints* WalkableZone() const { return _walkableZone.Get(); }

private:
    engine::Ref<ManagerIdlePoints> _walkableZone;
};

}  // namespace game::managers
