#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/collections/OrderedMap.h"
#include "game/quests/TrackerFactory.h"

namespace game::quests {

/// The one way to get a tracker: by tracking data of any kind.
class ITrackerProvider : public ITrackerFactory<ITrackingData> {};

/// Picks the factory by the kind of the tracking data and keeps one controller per tracker key for the life of the
/// game, so the quests and the tutorial that ask for the same key share one tracker, whatever else their data says.
class TrackerProvider : public ITrackerProvider {
public:
    /// A kind served by two factories keeps the first.
    explicit TrackerProvider(const std::vector<TrackerFactoryBase*>& trackerFactories);

    /// The cached controller of the key, or a new one; null when no factory serves the data's kind.
    std::shared_ptr<ITrackerController> Create(const ITrackingData& data) override;

private:
    core::collections::OrderedMap<std::type_index, TrackerFactoryBase*> _trackerFactories;
    core::collections::OrderedMap<std::string, std::shared_ptr<ITrackerController>> _cachedControllers;
};

}  // namespace game::quests
