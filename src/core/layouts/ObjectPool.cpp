/*
 * Keeps reusable copies of a template in two groups, waiting and handed out. `TryInitialize` fills
 * the waiting list, `GetSceneObject` moves a copy to the alive map or makes one, and `Release`
 * moves it back. Copies come from a creator that uses the container's scene, and wait under an
 * inactive parent.
 */
#include "core/layouts/ObjectPool.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace core::layouts {

CreatorPoolObject::CreatorPoolObject(engine::Container& diContainer) : _diContainer(diContainer) {}

engine::Scene& CreatorPoolObject::SceneOf() const {
    engine::Scene* scene = _diContainer.GetScene();
    if (scene == nullptr) {
        throw std::logic_error("the container " + _diContainer.Name() + " serves no scene to make pooled copies in");
    }
    return *scene;
}

engine::SceneObject& CreatorPoolObject::InstantiatePrefab(const engine::SceneTemplate& source,
                                                          engine::Transform* parent) {
    return SceneOf().Instantiate(source, parent, _diContainer);
}

engine::SceneObject& CreatorPoolObject::CreateEmptySceneObject(std::string name) {
    return SceneOf().CreateObject(std::move(name));
}

// The creator and the template are kept by reference and used whenever a new copy is needed, so
// both must outlive the pool.
ObjectPool::ObjectPool(ICreatorPoolObject& creator, const engine::SceneTemplate& source, std::string name,
                       std::int32_t defaultSize)
    : _creatorPoolObject(creator), _template(source), _name(std::move(name)), _defaultSize(defaultSize) {}

engine::Transform& ObjectPool::ObjectParent() {
    // A parent that is still present but already being destroyed counts as gone, so no copy is
    // placed under it.
    if (!_objectParent || _objectParent->Destroying()) {
        engine::SceneObject& parent = _creatorPoolObject.CreateEmptySceneObject(_name + " Pool");
        parent.SetActive(false);
        _objectParent = &parent;
    }
    return _objectParent->GetTransform();
}

void ObjectPool::TryInitialize() {
    if (_initialized) {
        throw std::logic_error("The pool has already been initialized ");
    }
    // Set before the loop, so if making a copy throws, the pool still counts as initialized and
    // cannot be filled again.
    _initialized = true;
    for (std::int32_t i = 0; i < _defaultSize; ++i) {
        _pooledObjects.emplace_back(&NewCopy());
    }
}

// Puts the copy in neither group; the caller does that.
engine::SceneObject& ObjectPool::NewCopy() {
    engine::SceneObject& copy = _creatorPoolObject.InstantiatePrefab(_template, &ObjectParent());
    copy.SetActive(false);
    copy.SetName(_name + " (Pooled)");
    if (_onNewCopy) {
        _onNewCopy(copy);
    }
    return copy;
}

engine::SceneObject& ObjectPool::GetSceneObject() {
    engine::SceneObject* object = nullptr;
    if (!_pooledObjects.empty()) {
        engine::Ref<engine::SceneObject> last = _pooledObjects.back();
        // Popped before the check, so a dead entry is dropped even though the call throws, and the
        // next call looks at the entry below it.
        _pooledObjects.pop_back();
        if (!last || last->Destroying()) {
            throw std::runtime_error("Object in pool '" + _name +
                                     "' was null or destroyed; it may have been destroyed externally. Attempting to "
                                     "retrieve a new object");
        }
        object = last.Get();
    } else {
        object = &NewCopy();
    }
    // Sets only the copy's own flag. It is still under the inactive pool parent, so it stays off
    // until moved elsewhere.
    object->SetActive(true);
    _aliveObjects[object->InstanceId()] = object;
    return *object;
}

void ObjectPool::Release(engine::SceneObject* object) {
    if (object == nullptr || object->Destroying()) {
        throw std::invalid_argument("Object is null");
    }
    // Only copies this pool has handed out are accepted; a second release of the same one finds no
    // entry and throws.
    auto found = _aliveObjects.find(object->InstanceId());
    if (found == _aliveObjects.end()) {
        throw std::runtime_error(
            fmt::format("Object '{}' could not be found in pool '{}'; it may have already been "
                        "released.",
                        object->Name(), _name));
    }
    _aliveObjects.erase(found);
    _pooledObjects.emplace_back(object);
    object->SetActive(false);
    object->GetTransform().SetParent(&ObjectParent(), false);
}

PoolService::PoolService(ICreatorPoolObject& creatorPoolObject) : _creatorPoolObject(creatorPoolObject) {}

std::unique_ptr<ObjectPool> PoolService::CreateAndInitialize(const engine::SceneTemplate& source, std::string name,
                                                             std::int32_t defaultSize) {
    auto pool = std::make_unique<ObjectPool>(_creatorPoolObject, source, std::move(name), defaultSize);
    // Copies made here exist before the caller can set a new-copy callback, so the caller has to
    // handle them itself.
    pool->TryInitialize();
    return pool;
}

}  // namespace core::layouts
