#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "core/storage/IDataStorageService.h"
#include "engine/container/Container.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/DataMarker.h"

namespace game::world {

/// Names a place in the world by a stable key, so that saved state and created objects can find it whatever the
/// scene's layout: the key is the scene's, the parent's and the marker's names joined by "/". The marker reads its
/// record under that key and follows it; it can hold one object placed exactly where it stands, and the level of
/// play at which its place opens.
class ObjectMarker : public engine::Component {
public:
    static constexpr const char* BuildingProcessPostfix = "/Building Process";

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override { container.Call(*this, &ObjectMarker::Constructor); }
    void Constructor(core::storage::IDataStorageService& dataStorageService, engine::Diagnostics& diagnostics);

    /// Sets the key from where the marker stands now.
    void InitMarker();
    /// Places `object` on the marker: its child, at its position and rotation, at scale 1.
    void SetGameObject(engine::SceneObject& object);
    void SetOpenLevel(int level) { openLevel = level; }

    const std::string& GetKey() const { return _key; }
    const std::string& PrefabReference() const { return prefabReference; }
    bool HasObject() const { return static_cast<bool>(_instance); }
    engine::SceneObject* Instance() const { return _instance.Get(); }
    int OpenLevel() const { return openLevel; }
    const std::shared_ptr<DataMarker>& Data() const { return _dataMarker; }

    /// The resource path of the template placed here.
    std::string prefabReference;
    glm::vec4 gizmosColor{0.0F, 1.0F, 0.0F, 0.5F};
    int openLevel = 0;

private:
    void OnUpdateData(const std::shared_ptr<DataMarker>& data);

    std::string _key;
    std::shared_ptr<DataMarker> _dataMarker;
    engine::Ref<engine::SceneObject> _instance;
};

}  // namespace game::world
