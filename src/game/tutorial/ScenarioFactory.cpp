/*
 * Makes scenarios under shared ownership, which a scenario relies on to keep itself alive while it
 * completes.
 */
#include "game/tutorial/ScenarioFactory.h"

#include "game/tutorial/Scenario.h"

namespace game::tutorial {

std::shared_ptr<Scenario> ScenarioFactory::Create(const std::string& key) const {
    return std::make_shared<Scenario>(_creator, _trackerProvider, key);
}

}  // namespace game::tutorial
