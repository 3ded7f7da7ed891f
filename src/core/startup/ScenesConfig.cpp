/*
 * Derives the load order and the active scene from the asset's lists; since the queue begins with
 * the environment scenes, the active scene is also the first one queued.
 */
#include "core/startup/ScenesConfig.h"

#include <stdexcept>

namespace core::startup {

std::vector<SceneDescription> ScenesConfig::QueueScenes() const {
    std::vector<SceneDescription> queue = environmentWorldScenes;
    queue.push_back(uiScene);
    queue.insert(queue.end(), locationScenes.begin(), locationScenes.end());
    return queue;
}

const SceneDescription& ScenesConfig::ActiveScene() const {
    // Calling front() on an empty vector is undefined, hence the check.
    if (environmentWorldScenes.empty()) {
        throw std::logic_error("the scene list \"" + Path() + "\" has no environment scene to make active");
    }
    return environmentWorldScenes.front();
}

}  // namespace core::startup
