/*
 * Queues scene loads, turns each into a scene with its own container, and runs the frame phases
 * over the project-wide scene and the loaded ones. A request waits in `_requests` until
 * `StepLoading` has read its file and, on a later call, passed it to `Build`, which adds an
 * `Entry` to `_loaded`. Entries keep their place there until `Shutdown`. Unloading only marks an
 * entry; `CollectDestroyed` frees the marked containers after the scenes have collected their
 * objects.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneTemplate.h"

namespace engine {

struct Scenes::Entry {
    std::unique_ptr<Scene> scene;
    Container* container = nullptr;
    // Shared with the container, so it can still be asked whether the container is alive when
    // `container` may point at a destroyed one.
    std::shared_ptr<Life> containerLife;
    bool releaseContainer = false;  // once the unloaded objects are collected
};

struct Scenes::Request {
    // Shared with the caller of `LoadAsync`, so the result stays readable after the request is
    // erased.
    std::shared_ptr<SceneLoad> load;
    std::function<void(float)> onProgress;
    std::function<void(Scene&)> onDone;
    const SceneFile* file = nullptr;
    bool read = false;
};

namespace {

void Report(const std::function<void(float)>& onProgress, SceneLoad& load, float progress) {
    load.progress = progress;
    if (onProgress) {
        onProgress(progress);
    }
}

}  // namespace

Scenes::Scenes(EngineServices& services)
    : _services(services), _project(std::make_unique<Scene>(services, "Project")) {}

Scenes::~Scenes() { Shutdown(); }

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string path, std::function<void(float)> onProgress,
                                                   std::function<void(Scene&)> onDone) {
    auto request = std::make_unique<Request>();
    request->load = std::make_shared<SceneLoad>();
    request->load->path = std::move(path);
    request->onProgress = std::move(onProgress);
    request->onDone = std::move(onDone);
    std::shared_ptr<const SceneLoad> load = request->load;
    _requests.push_back(std::move(request));
    return load;
}

// Two queued scenes take four calls: A's file, A's build, B's file, B's build.
void Scenes::StepLoading() {
    if (_requests.empty()) {
        return;
    }
    // One step a frame for the scene at the head of the queue: first its file, then the scene.
    std::unique_ptr<Request>& head = _requests.front();
    // Refers to the heap object, not the vector slot, so a callback that queues another scene may
    // reallocate `_requests` without moving the request in use.
    Request& request = *head;
    bool finished = true;
    const bool ok = _services.diagnostics.Guard("loading the scene " + request.load->path, [&] {
        if (!request.read) {
            request.file = _services.assets.Load<SceneFile>(request.load->path);
            if (!request.file) {
                throw AssetError(request.load->path + ": no scene file");
            }
            request.file->Prepare(_services.assets);
            request.read = true;
            // Keeps the request at the head of the queue, so the next call goes on to `Build`.
            finished = false;
            Report(request.onProgress, *request.load, 0.45F);
            return;
        }
        Build(request);
    });
    if (!ok) {
        request.load->failed = true;  // reported; whoever waits for it learns it will not come
        // Needed when the progress callback throws in the reading step, which has already set
        // `finished` to false; otherwise the failed request would stay and block the queue.
        finished = true;
    }
    if (finished) {
        _requests.erase(_requests.begin());
    }
}

void Scenes::Build(Request& request) {
    SceneLoad& load = *request.load;
    auto entry = std::make_unique<Entry>();
    entry->scene = std::make_unique<Scene>(_services, load.path);
    Scene& scene = *entry->scene;
    // Checked before the entry joins `_loaded`, so this failure leaves nothing behind there.
    if (!_projectContainer) {
        throw InjectionError("a scene is loaded before the project-wide container is set");
    }
    // Captured by reference and still empty when the container is created. It must be filled
    // before `container.Start()`, which runs the inject phase that wakes these objects.
    std::vector<SceneObject*> roots;
    Container& container = _projectContainer->CreateChild(ContainerOptions{
        .name = load.path, .scene = &scene, .injectPhase = [&](Container& c) { scene.Activate(roots, c); }});
    entry->container = &container;
    entry->containerLife = container.GetLife();
    scene.SetContainer(&container);
    // `entry` is null from here on; the rest works through `scene` and `container`, which the move
    // leaves in place.
    _loaded.push_back(std::move(entry));

    roots = scene.Build(*request.file, nullptr);
    if (!request.file->ContextObject().empty()) {
        const std::string& where = request.file->ContextObject();
        SceneObject* context = scene.Find(where);
        if (!context) {
            throw AssetError(load.path + ": no context object \"" + where + "\"");
        }
        for (IInstaller* installer : context->GetComponents<IInstaller>()) {
            container.Install(*installer);
        }
    }
    container.Start();  // builds the services, then wakes the objects, then initialises
    load.scene = &scene;
    load.done = true;
    Report(request.onProgress, load, 0.9F);
    OnLoaded.Raise(scene);
    if (request.onDone) {
        request.onDone(scene);
    }
}

// Objects are only marked here, and the container outlives them until the next `CollectDestroyed`.
// The `Scene` itself is kept, so pointers to it stay valid until `Shutdown`. The project-wide
// scene matches no entry, so passing it does nothing.
void Scenes::Unload(Scene& scene) {
    for (auto& entry : _loaded) {
        if (entry->scene.get() == &scene) {
            for (SceneObject* root : scene.Roots()) {
                root->Destroy();
            }
            entry->releaseContainer = true;
        }
    }
}

std::vector<Scene*> Scenes::Loaded() const {
    std::vector<Scene*> scenes;
    for (const auto& entry : _loaded) {
        scenes.push_back(entry->scene.get());
    }
    return scenes;
}

// The same path may be loaded twice; the earliest match is returned, even if that scene has been
// unloaded.
Scene* Scenes::Find(std::string_view path) const {
    for (const auto& entry : _loaded) {
        if (entry->scene->Path() == path) {
            return entry->scene.get();
        }
    }
    return nullptr;
}

void Scenes::RunStarts() {
    _project->RunStarts();
    // Indexed, with the size read again each pass, so the loop survives `_loaded` growing while a
    // scene runs.
    for (std::size_t i = 0; i < _loaded.size(); ++i) {
        _loaded[i]->scene->RunStarts();
    }
}

void Scenes::RunUpdates() {
    _project->RunUpdates();
    for (std::size_t i = 0; i < _loaded.size(); ++i) {
        _loaded[i]->scene->RunUpdates();
    }
}

void Scenes::RunLateUpdates() {
    _project->RunLateUpdates();
    for (std::size_t i = 0; i < _loaded.size(); ++i) {
        _loaded[i]->scene->RunLateUpdates();
    }
}

void Scenes::CollectDestroyed() {
    _project->CollectDestroyed();
    for (std::size_t i = 0; i < _loaded.size(); ++i) {
        _loaded[i]->scene->CollectDestroyed();
    }
    ReleaseContainers();
}

void Scenes::ReleaseContainers() {
    for (auto& entry : _loaded) {
        if (!entry->releaseContainer) {
            continue;
        }
        entry->releaseContainer = false;
        // The order of the tests matters: the life flag is read before the container pointer is
        // followed.
        if (entry->container && entry->containerLife->alive && _projectContainer) {
            _projectContainer->DestroyChild(*entry->container);
        }
        entry->container = nullptr;
        entry->scene->SetContainer(nullptr);
    }
}

// Objects go first, latest scene first, and only then the containers, so no container is released
// before the objects of its scene are destroyed.
void Scenes::Shutdown() {
    _requests.clear();
    for (auto it = _loaded.rbegin(); it != _loaded.rend(); ++it) {
        (*it)->scene->DestroyAll();
        (*it)->releaseContainer = true;
    }
    ReleaseContainers();
    _loaded.clear();
    _active = nullptr;
    _project->DestroyAll();
}

}  // namespace engine
