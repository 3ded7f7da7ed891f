#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/container/Container.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneTemplate.h"

namespace core::layouts {

/// Makes what a pool holds: copies of a template with their dependencies injected, and the empty object they wait
/// under.
class ICreatorPoolObject {
public:
    virtual ~ICreatorPoolObject() = default;
    virtual engine::SceneObject& InstantiatePrefab(const engine::SceneTemplate& source, engine::Transform* parent) = 0;
    virtual engine::SceneObject& CreateEmptySceneObject(std::string name) = 0;
};

/// The game's creator: copies are injected from the container that built it, in that container's scene.
class CreatorPoolObject : public ICreatorPoolObject {
public:
    ENGINE_INJECT(CreatorPoolObject(engine::Container& diContainer));

    engine::SceneObject& InstantiatePrefab(const engine::SceneTemplate& source, engine::Transform* parent) override;
    engine::SceneObject& CreateEmptySceneObject(std::string name) override;

private:
    engine::Scene& SceneOf() const;

    engine::Container& _diContainer;
};

/// Inactive copies of one template, made ahead so that an often opened element costs nothing to show: handed out
/// most recently returned first, made anew when none is free, and handed back by `Release`. Copies wait under an
/// inactive parent object, so they stay off whatever their own flag says.
class ObjectPool {
public:
    ObjectPool(ICreatorPoolObject& creator, const engine::SceneTemplate& source, std::string name,
               std::int32_t defaultSize);

    bool Initialized() const { return _initialized; }
    bool HasPooledObjects() const { return !_pooledObjects.empty(); }
    std::size_t PooledCount() const { return _pooledObjects.size(); }
    std::size_t AliveCount() const { return _aliveObjects.size(); }
    const std::string& Name() const { return _name; }

    /// The parent of the waiting copies, made (switched off) on first use or when it was destroyed.
    engine::Transform& ObjectParent();
    /// Makes the default number of copies; a second call is an error and makes none.
    void TryInitialize();
    engine::SceneObject& GetSceneObject();
    void Release(engine::SceneObject* object);

    /// Called with every copy the pool makes, now and later, before it is first handed out.
    void SetOnNewCopy(std::function<void(engine::SceneObject&)> onNewCopy) { _onNewCopy = std::move(onNewCopy); }

private:
    engine::SceneObject& NewCopy();

    ICreatorPoolObject& _creatorPoolObject;
    const engine::SceneTemplate& _template;
    std::string _name;
    std::int32_t _defaultSize;
    engine::Ref<engine::SceneObject> _objectParent;
    std::vector<engine::Ref<engine::SceneObject>> _pooledObjects;
    std::unordered_map<std::int32_t, engine::Ref<engine::SceneObject>> _aliveObjects;
    bool _initialized = false;
    std::function<void(engine::SceneObject&)> _onNewCopy;
};

/// Makes pools.
class IPoolService {
public:
    virtual ~IPoolService() = default;
    virtual std::unique_ptr<ObjectPool> CreateAndInitialize(const engine::SceneTemplate& source, std::string name,
                                                            std::int32_t defaultSize) = 0;
};

class PoolService : public IPoolService {
public:
    ENGINE_INJECT(PoolService(ICreatorPoolObject& creatorPoolObject));

    std::unique_ptr<ObjectPool> CreateAndInitialize(const engine::SceneTemplate& source, std::string name,
                                                    std::int32_t defaultSize) override;

private:
    ICreatorPoolObject& _creatorPoolObject;
};

}  // namespace core::layouts
