/*
 * Drives each scene load from a coroutine that polls once a frame, then raises the shared loaded
 * event and after it the caller's completion.
 */
#include "core/startup/SceneLoaderService.h"

#include <algorithm>
#include <stdexcept>

namespace core::startup {

void ContainerSceneLoaderService::LoadSceneAsync(const std::string& pathScene,
                                                 std::function<void(float)> onProgressUpdate,
                                                 std::function<void()> onComplete) {
    _runner.StartCoroutine(*this, Load(pathScene, std::move(onProgressUpdate), std::move(onComplete)));
}

// Takes its arguments by value because the coroutine goes on after the call that started it has
// returned.
engine::Routine ContainerSceneLoaderService::Load(std::string path, std::function<void(float)> onProgress,
                                                  std::function<void()> onComplete) {
    std::shared_ptr<const engine::SceneLoad> load = _scenes.LoadAsync(path);
    while (!load->done && !load->failed) {
        if (onProgress) {
            // An engine progress of 0.45 is reported as 0.5, and 0.9 or more as 1.
            onProgress(std::clamp(load->progress / 0.9F, 0.0F, 1.0F));
        }
        co_await engine::NextFrame();
    }
    // A failed load also ends the loop; throwing here skips both the event and the completion.
    if (!load->scene) {
        throw std::runtime_error("the scene \"" + path + "\" did not load");
    }
    _onLoadScene.Raise(*load->scene);
    if (onComplete) {
        onComplete();
    }
}

}  // namespace core::startup
