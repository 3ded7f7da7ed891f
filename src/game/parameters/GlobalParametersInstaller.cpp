/*
 * Binds the parameter registry by way of a sub-container that also holds the caretaker and the
 * parameter list.
 */
#include "game/parameters/GlobalParametersInstaller.h"

#include "game/parameters/GlobalParameters.h"
#include "game/parameters/GlobalParametersCaretaker.h"

namespace game::parameters {

void GlobalParametersInstaller::InstallBindings(engine::Container& container) {
    container.Bind<GlobalParameters>()
        .FromSubContainer([](engine::Container& sub) {
            // Stands ahead of the list and the registry, which depend on restoring first.
            sub.Bind<GlobalParametersCaretaker>().NonLazy();
            sub.Bind<GlobalParameterList>().NonLazy();
            sub.Bind<GlobalParameters>().NonLazy();
        })
        .NonLazy();
}

}  // namespace game::parameters
