/*
 * Owns a scene's objects and drives their components from first activation to destruction. Changes
 * of activity flow through `Refresh`, which settles the flags of a subtree and then has `Enliven`
 * and `Deaden` make the callbacks; a newly enabled component is queued for `RunStarts`, and the
 * update phases pass over it until it has started. Destruction is split in two: objects and
 * components are marked and queued, and `CollectDestroyed` later runs their last callbacks and
 * frees them. Since callbacks may create, switch or destroy things, the loops here lean on
 * moved-out lists, indexes and checked handles.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/container/Container.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/ScenePath.h"

namespace engine {

// `objects` owns the memory; the other lists only point into it. Component lists hold `Ref`s, so
// an entry whose component has ended reads as empty until it is swept out.
struct Scene::Impl {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Transform*> roots;
    std::vector<Ref<Component>> starts;
    std::vector<Ref<Component>> updates;
    std::vector<Ref<Component>> lateUpdates;
    std::vector<SceneObject*> destroyed;
    std::vector<Ref<Component>> removed;
};

namespace {

/// Calls one lifecycle callback; an exception ends only that call and is reported.
void Invoke(Diagnostics& diagnostics, Component& component, const char* what, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (...) {
        diagnostics.Report(
            std::string(what) + " of " + TypeNameOf(typeid(component)) + " on " + engine::ScenePath(component.Object()),
            std::current_exception());
    }
}

void PostOrder(SceneObject& object, std::vector<SceneObject*>& order) {
    for (Transform* child : object.GetTransform().Children()) {  // nothing is called back here: the list holds still
        PostOrder(child->Object(), order);
    }
    order.push_back(&object);
}

}  // namespace

Scene::Scene(EngineServices& services, std::string path)
    : _services(services), _path(std::move(path)), _impl(std::make_unique<Impl>()) {}

// Runs while `_impl` still exists, so `OnDisable` and `OnDestroy` can still use the scene's lists.
Scene::~Scene() { DestroyAll(); }

std::vector<Transform*>& Scene::RootList() { return _impl->roots; }

SceneObject& Scene::Make(std::string name, Transform* parent, bool pending) {
    if (parent && &parent->Object().GetScene() != this) {
        throw std::invalid_argument("cannot make " + name + " under an object of another scene");
    }
    auto made = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& object = *made;
    // A pending object counts as inactive whatever its own switch says, so components attached to
    // it do not awake until `Activate` clears the flag.
    object._pending = pending;
    _impl->objects.push_back(std::move(made));
    _impl->roots.push_back(&object.GetTransform());
    if (parent) {
        object.GetTransform().SetParent(parent, false);
    } else {
        Refresh(object);
    }
    return object;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) { return Make(std::move(name), parent, false); }

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    roots.reserve(_impl->roots.size());
    for (Transform* root : _impl->roots) {
        roots.push_back(&root->Object());
    }
    return roots;
}

std::vector<SceneObject*> Scene::AllObjects(bool includeInactive) const {
    std::vector<SceneObject*> all;
    for (SceneObject* root : Roots()) {
        root->VisitDepthFirst(includeInactive, [&](SceneObject& o) {
            all.push_back(&o);
            return true;
        });
    }
    return all;
}

SceneObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Root names need not be unique: for `A/B`, a first root `A` without a `B` is passed over and
    // the next `A` is tried.
    for (Transform* root : _impl->roots) {
        if (root->Object().Name() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return &root->Object();
        }
        if (Transform* found = root->Find(path.substr(slash + 1))) {
            return &found->Object();
        }
    }
    return nullptr;
}

// ---- Activity ------------------------------------------------------------------------------------------------------

void Scene::Refresh(SceneObject& object) {
    // Flags for the whole subtree are settled before the first callback, so callbacks find parent
    // and child in agreement.
    std::vector<SceneObject*> changed;
    auto recompute = [&](auto& self, SceneObject& o) -> void {
        const Transform* parent = o.GetTransform().Parent();
        const bool active = !o._pending && o._activeSelf && (!parent || parent->Object()._activeInHierarchy);
        if (active == o._activeInHierarchy) {
            // A child's state hangs on its parent's, so with no change here there is none further
            // down and the walk can stop.
            return;
        }
        o._activeInHierarchy = active;
        changed.push_back(&o);
        for (Transform* child : o.GetTransform().Children()) {
            self(self, child->Object());
        }
    };
    recompute(recompute, object);
    // A callback may switch things again; each step below looks at the state as it is then.
    for (SceneObject* o : changed) {
        // The size is read anew at each step because a callback may add a component; the component
        // itself stays put, as the list holds pointers.
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component& component = *o->_components[i];
            if (o->_activeInHierarchy) {
                Enliven(component);
            } else {
                Deaden(component);
                _services.routines.StopAll(component);
            }
        }
    }
}

void Scene::Enliven(Component& component) {
    SceneObject& object = *component._object;
    if (!object._activeInHierarchy || object._destroying) {
        return;
    }
    // `Awake` depends on the object being active, not on the component being enabled. The flag is
    // set first so that a callback which switches the object off and on cannot bring a second
    // `Awake`.
    if (!component._awoken) {
        component._awoken = true;
        Invoke(_services.diagnostics, component, "Awake", &Component::Awake);
    }
    // `Awake` may have switched off or destroyed its own object, so the state is checked again.
    if (component._enabled && !component._live && object._activeInHierarchy && !object._destroying) {
        component._live = true;
        Invoke(_services.diagnostics, component, "OnEnable", &Component::OnEnable);
        if (!component._started) {
            // A component switched off and on before its first frame is queued twice; `RunStarts`
            // skips the second entry because `_started` is set by then.
            _impl->starts.emplace_back(component);
        }
    }
}

void Scene::Deaden(Component& component) {
    // Pairs each `OnDisable` with an earlier `OnEnable`: a component that never went live, or was
    // already deadened, gets no call.
    if (component._live) {
        component._live = false;
        Invoke(_services.diagnostics, component, "OnDisable", &Component::OnDisable);
    }
}

void Scene::Register(Component& component) {
    // The value is a bit set, so `Both` (3) matches 1 and 2 and lands in both lists. Inactive
    // components are listed too; the run loops skip them.
    const auto frames = static_cast<std::uint8_t>(component._frames);
    if (frames & static_cast<std::uint8_t>(Frames::Update)) {
        _impl->updates.emplace_back(component);
    }
    if (frames & static_cast<std::uint8_t>(Frames::LateUpdate)) {
        _impl->lateUpdates.emplace_back(component);
    }
    Enliven(component);
}

void Scene::Activate(const std::vector<SceneObject*>& roots, Container& container) {
    // Injection of all roots comes before the first activation, so an `Awake` under one root can
    // rely on objects under another being injected.
    for (SceneObject* root : roots) {
        container.InjectObject(*root);
    }
    for (SceneObject* root : roots) {
        root->_pending = false;
        Refresh(*root);
    }
}

// ---- Frame phases --------------------------------------------------------------------------------------------------

void Scene::RunStarts() {
    // The queue is taken over whole: a component enabled by a `Start` lands in the fresh queue and
    // starts at the next call.
    std::vector<Ref<Component>> starting = std::move(_impl->starts);
    _impl->starts.clear();
    for (const Ref<Component>& ref : starting) {
        Component* component = ref.Get();
        if (!component || component->_started || !component->_live || component->_object->_destroying) {
            continue;  // gone, or switched off again: it starts when next enabled
        }
        component->_started = true;
        Invoke(_services.diagnostics, *component, "Start", &Component::Start);
    }
}

void Scene::RunUpdates() {
    // The count is fixed up front, so components registered by an `Update` wait for the next pass,
    // and indexing survives the list growing meanwhile.
    const std::size_t count = _impl->updates.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _impl->updates[i].Get();
        if (component && component->_started && component->_live && !component->_object->_destroying) {
            Invoke(_services.diagnostics, *component, "Update", &Component::Update);
        }
    }
}

void Scene::RunLateUpdates() {
    const std::size_t count = _impl->lateUpdates.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _impl->lateUpdates[i].Get();
        // A component enabled during `Update` has not started yet, so it is skipped until
        // `RunStarts` has reached it.
        if (component && component->_started && component->_live && !component->_object->_destroying) {
            Invoke(_services.diagnostics, *component, "LateUpdate", &Component::LateUpdate);
        }
    }
}

// ---- Destruction ---------------------------------------------------------------------------------------------------

void Scene::MarkDestroyed(SceneObject& object) {
    // The flag goes on the whole subtree at once, which keeps `Start` and `Update` from running
    // there, but only the top is queued, as collection walks down from it.
    object.VisitDepthFirst(true, [](SceneObject& o) {
        o._destroying = true;
        return true;
    });
    _impl->destroyed.push_back(&object);
}

void Scene::MarkRemoved(Component& component) { _impl->removed.emplace_back(component); }

// Each round ends removed components first, then destroyed objects in stages: callbacks, end of
// lives, unlinking, freeing. Whatever is still queued after 16 rounds stays for the next call.
void Scene::CollectDestroyed() {
    Diagnostics& diagnostics = _services.diagnostics;
    // Callbacks may destroy more; what they destroy is collected in a further round, up to a limit that keeps a
    // component which destroys and recreates itself from stalling the frame.
    bool collected = false;
    for (int round = 0; round < 16 && (!_impl->destroyed.empty() || !_impl->removed.empty()); ++round) {
        collected = true;
        std::vector<Ref<Component>> removed = std::move(_impl->removed);
        _impl->removed.clear();
        // A component queued twice, or one that has since ended with its object, reads as empty
        // here and is passed over.
        for (const Ref<Component>& ref : removed) {
            Component* component = ref.Get();
            if (!component) {
                continue;
            }
            SceneObject& object = *component->_object;
            Deaden(*component);
            _services.routines.StopAll(*component);
            if (component->_awoken) {
                Invoke(diagnostics, *component, "OnDestroy", &Component::OnDestroy);
            }
            if (!component->GetLife()->alive) {
                continue;
            }
            component->EndLife();
            auto found = std::find_if(object._components.begin(), object._components.end(),
                                      [&](const auto& c) { return c.get() == component; });
            if (found != object._components.end()) {
                object._components.erase(found);
                object.GetTransform().NoteTreeChange();
            }
        }

        std::vector<SceneObject*> roots = std::move(_impl->destroyed);
        _impl->destroyed.clear();
        // Children before parents; objects made under a dying one meanwhile die with it.
        std::vector<SceneObject*> order;
        // One list for every walk: the walk that finds nothing new, which ends the loop, reuses the first's memory.
        std::vector<SceneObject*> walk;
        // Repeats until a walk finds nothing new: a child made by an `OnDestroy` in the first pass
        // is met in the second.
        for (bool more = true; more;) {
            more = false;
            walk.clear();
            for (SceneObject* root : roots) {
                PostOrder(*root, walk);
            }
            for (SceneObject* object : walk) {
                // Roots may overlap: with a parent and its child both queued, the child turns up
                // twice in one walk and is handled once.
                if (object->_collected) {
                    continue;
                }
                object->_collected = true;
                more = true;
                object->_destroying = true;
                order.push_back(object);
                auto& components = object->_components;
                // By index: a callback may add a component to the dying object, which would move the list.
                for (std::size_t i = components.size(); i-- > 0;) {
                    Deaden(*components[i]);
                }
                for (std::size_t i = components.size(); i-- > 0;) {
                    Component& component = *components[i];
                    _services.routines.StopAll(component);
                    if (component._awoken) {
                        // Cleared first so that `OnDestroy` comes at most once; a component that
                        // never awoke gets none.
                        component._awoken = false;
                        Invoke(diagnostics, component, "OnDestroy", &Component::OnDestroy);
                    }
                }
            }
        }
        // Every life ends before any memory goes, so destructors find their neighbours' handles empty, not dangling.
        for (SceneObject* object : order) {
            for (auto& component : object->_components) {
                component->EndLife();
            }
            object->EndLife();
        }
        // Unlinking must precede the erase below, since surviving parents and the root list hold
        // bare pointers. No object is freed until all are unlinked, so a dying parent can still be
        // reached here.
        for (SceneObject* object : order) {
            Transform& transform = object->GetTransform();
            std::vector<Transform*>& siblings = transform.Parent() ? transform.Parent()->_children : _impl->roots;
            std::erase(siblings, &transform);
            if (transform.Parent()) {
                transform.Parent()->NoteTreeChange();
            }
            transform._parent = nullptr;
        }
        std::erase_if(_impl->objects, [](const auto& object) { return object->_collected; });
    }
    if (!collected) {
        return;  // no component ended, so the frame lists hold none that did
    }
    auto dead = [](const Ref<Component>& ref) { return !ref.Alive(); };
    std::erase_if(_impl->starts, dead);
    std::erase_if(_impl->updates, dead);
    std::erase_if(_impl->lateUpdates, dead);
}

void Scene::DestroyAll() {
    // `Roots` returns a copy, so changes to the root list during these calls do not upset the
    // loop.
    for (SceneObject* root : Roots()) {
        root->Destroy();
    }
    CollectDestroyed();
}

}  // namespace engine
