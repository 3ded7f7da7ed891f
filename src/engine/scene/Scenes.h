#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

struct EngineServices;
class Container;
class SceneFile;

/// A scene being loaded. `progress` rises from 0 to 0.9 while the file is read and the scene built; `done` turns
/// true, and `scene` is set, once the scene's container is built and its objects are awake.
struct SceneLoad {
    std::string path;
    float progress = 0;
    bool done = false;
    /// The file could not be read or the scene not built; the error was reported.
    bool failed = false;
    Scene* scene = nullptr;
};

/// The scenes of one game: the project-wide scene, which lives as long as the game, and the scenes loaded into it
/// one after another, each added to those already there. Loading is spread over frames: a request only queues the
/// scene, and later frames read its file and build it, one step a frame, one scene at a time. A scene's container
/// is a child of the project-wide container; its installers are the `IInstaller` components of its file's context
/// object, and it is built (installed and started) before its objects are injected and the load reports done.
class Scenes {
public:
    explicit Scenes(EngineServices& services);
    Scenes(const Scenes&) = delete;
    Scenes& operator=(const Scenes&) = delete;
    ~Scenes();

    Scene& ProjectScene() { return *_project; }
    /// The container that loaded scenes' containers descend from; set once the project-wide context is built.
    void SetProjectContainer(Container* container) { _projectContainer = container; }
    Container* ProjectContainer() const { return _projectContainer; }

    /// Queues the scene file at `path`. `onProgress` hears each new progress value, `onDone` the built scene.
    std::shared_ptr<const SceneLoad> LoadAsync(std::string path, std::function<void(float)> onProgress = {},
                                               std::function<void(Scene&)> onDone = {});
    /// Destroys the scene's root objects (at the end of the frame) and then its container. The scene stays
    /// loaded, empty.
    void Unload(Scene& scene);

    /// The loaded scenes in load order; the project-wide scene is not among them.
    std::vector<Scene*> Loaded() const;
    Scene* Find(std::string_view path) const;
    Scene* Active() const { return _active; }
    void SetActive(Scene& scene) { _active = &scene; }

    /// Raised when a scene has loaded, before the caller's own completion callback.
    Event<Scene&> OnLoaded;

    /// Frame phases over every scene, the project-wide one first, then in load order. `StepLoading` runs at the
    /// start of a frame, before `RunStarts`.
    void StepLoading();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void CollectDestroyed();

    /// Destroys every scene's objects and containers, the latest scene first; the game calls it when it ends.
    void Shutdown();

    /// A new instance id, unique among the game's objects.
    std::int32_t NextInstanceId() { return ++_lastInstanceId; }

private:
    struct Entry;
    struct Request;
    void Build(Request& request);
    void ReleaseContainers();

    EngineServices& _services;
    std::unique_ptr<Scene> _project;
    Container* _projectContainer = nullptr;
    std::vector<std::unique_ptr<Entry>> _loaded;
    std::vector<std::unique_ptr<Request>> _requests;
    Scene* _active = nullptr;
    std::int32_t _lastInstanceId = 0;
};

}  // namespace engine
