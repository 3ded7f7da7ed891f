/*
 * Binds the factory as non-lazy, so its creation does not wait for a first request.
 */
#include "game/conditions/UnitLogicInstaller.h"

#include "game/conditions/UnitLogicFactory.h"

namespace game::conditions {

void UnitLogicInstaller::InstallBindings(engine::Container& container) { container.Bind<UnitLogicFactory>().NonLazy(); }

}  // namespace game::conditions
