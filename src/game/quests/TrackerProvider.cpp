/*
 * Answers a request from the controllers already made, by key, and only on a miss looks up the
 * factory for the data's kind, so the kind is not consulted again once a key is cached.
 */
#include "game/quests/TrackerProvider.h"

namespace game::quests {

TrackerProvider::TrackerProvider(const std::vector<TrackerFactoryBase*>& trackerFactories) {
    for (TrackerFactoryBase* factory : trackerFactories) {
        if (factory && !_trackerFactories.ContainsKey(factory->Kind())) {
            _trackerFactories.Add(factory->Kind(), factory);
        }
    }
}

std::shared_ptr<ITrackerController> TrackerProvider::Create(const ITrackingData& data) {
    const std::string key = data.TrackerKey();
    if (std::shared_ptr<ITrackerController>* cached = _cachedControllers.Find(key)) {
        return *cached;
    }
    TrackerFactoryBase** factory = _trackerFactories.Find(data.Kind());
    // Nothing is cached on this path, so the same key asked for later with a kind that is served
    // still gets a controller.
    if (!factory) {
        return nullptr;
    }
    std::shared_ptr<ITrackerController> controller = (*factory)->CreateUntyped(data);
    _cachedControllers.Add(key, controller);
    return controller;
}

}  // namespace game::quests
