#pragma once

#include <memory>
#include <string>

#include "core/startup/ICreator.h"
#include "engine/container/Inject.h"
#include "game/quests/TrackerProvider.h"

namespace game::tutorial {

class Scenario;

/// Where the tutorial's scenarios get what they are made with: the tutorial scope's creator and the tracker
/// provider that the quests share, so that a lesson waiting on a counter asks the same tracker cache as a quest.
class ScenarioFactory {
public:
    ENGINE_INJECT(ScenarioFactory(core::startup::ICreator& creator, quests::ITrackerProvider& trackerProvider))
        : _creator(creator), _trackerProvider(trackerProvider) {}

    /// A new scenario with the key, its done mark read from the record store.
    std::shared_ptr<Scenario> Create(const std::string& key) const;

    core::startup::ICreator& Creator() const { return _creator; }
    quests::ITrackerProvider& TrackerProvider() const { return _trackerProvider; }

private:
    core::startup::ICreator& _creator;
    quests::ITrackerProvider& _trackerProvider;
};

}  // namespace game::tutorial
