/*
 * Gives each free-item counter its own incrementer and caretaker, both built at start.
 */
#include "game/parameters/GlobalParameterIncrementersInstaller.h"

#include <string>

#include "game/parameters/GlobalParameterIncrementerCaretaker.h"
#include "game/parameters/Parameters.h"

namespace game::parameters {

namespace {

template <class T>
void BindIncrementer(engine::Container& container, int maximum, float minutes, std::string key) {
    // The maximum, interval and key are bound by their bare types int, float and string, so each
    // incrementer needs a sub-container of its own to keep the three sets of values apart.
    container.Bind<GlobalParameterIncrementer<T>>()
        .FromSubContainer([maximum, minutes, key](engine::Container& sub) {
            sub.Bind<int>().FromValue(maximum);
            sub.Bind<float>().FromValue(minutes);
            sub.Bind<std::string>().FromValue(key);
            sub.Bind<GlobalParameterIncrementer<T>>().NonLazy();
            // Its constructor restores the incrementer and so starts the interval.
            sub.Bind<GlobalParameterIncrementerCaretaker<T>>().NonLazy();
        })
        .NonLazy();
}

}  // namespace

void GlobalParameterIncrementersInstaller::InstallBindings(engine::Container& container) {
    // Intervals are in minutes: 30 becomes 1800 seconds in the incrementer, and 540 is nine hours.
    BindIncrementer<FreeLootboxesAmount>(container, 5, 30.0F, "free-lootboxes-incrementer");
    BindIncrementer<FreeGemsAmount>(container, 1, 540.0F, "free-gems-incrementer");
    BindIncrementer<VipClubFreeLootboxesAmount>(container, 1, 1440.0F, "vip-club-free-lootboxes-incrementer");
}

}  // namespace game::parameters
