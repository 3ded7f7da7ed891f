/*
 * Ties a scene object to its stored record and to the object placed on it. The key must be set
 * before Constructor runs, since both the lookup and the update listener use it.
 */
#include "game/world/ObjectMarker.h"

#include "engine/assets/GlmFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "engine/scene/Transform.h"
#include "game/world/MarkerPath.h"

namespace game::world {

void ObjectMarker::Describe(engine::Fields& f) {
    f("_key", _key);
    f("prefabReference", prefabReference);
    f("gizmosColor", gizmosColor);
    f("openLevel", openLevel);
}

void ObjectMarker::Constructor(core::storage::IDataStorageService& dataStorageService,
                               engine::Diagnostics& diagnostics) {
    if (_key.empty()) {
        const engine::Transform* parent = GetTransform().Parent();
        diagnostics.Error(Object().Name() + ":" + (parent ? parent->Object().Name() : std::string()) + ":" +
                          engine::SceneName(Object()));
    }
    // Reads the present record first; the listener then replaces the pointer whenever an update
    // arrives.
    _dataMarker = dataStorageService.GetData<DataMarker>(_key);
    dataStorageService.AddUpdateDataListener<DataMarker>(*this, _key, &ObjectMarker::OnUpdateData);
}

// The key is stored, not computed on demand, so renaming or reparenting the marker leaves it
// unchanged until this runs again.
void ObjectMarker::InitMarker() { _key = MarkerPath(Object(), "/"); }

void ObjectMarker::SetGameObject(engine::SceneObject& object) {
    _instance = engine::Ref<engine::SceneObject>(&object);
    engine::Transform& placed = object.GetTransform();
    // The parent is set first because the local scale below is relative to it: at 1, the object
    // takes on the marker's own scale.
    placed.SetParent(&GetTransform());
    placed.SetPosition(GetTransform().Position());
    placed.SetRotation(GetTransform().Rotation());
    placed.SetLocalScale(glm::vec3(1.0F));
}

void ObjectMarker::OnUpdateData(const std::shared_ptr<DataMarker>& data) { _dataMarker = data; }

}  // namespace game::world
