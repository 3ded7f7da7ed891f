#include "game/managers/ManagerView.h"

#include "engine/scene/RefField.h"

namespace game::managers {

void ManagerIdlePoints::Describe(engine::Fields& f) { f("SpawnPoint", _spawnPoint); }

}  // namespace game::managers
