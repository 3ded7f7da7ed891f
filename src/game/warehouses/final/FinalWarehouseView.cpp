/*
 * Makes and destroys the objects that stand for stored units, all as children of one start object.
 * Construct supplies the templates and the container, directly or through Inject, and PlaceItem
 * needs both plus the start object before it can make a unit. Removal, of one unit or of all, goes
 * through Destroy, which ignores null and objects already on their way out.
 */
#include "game/warehouses/final/FinalWarehouseView.h"

#include <stdexcept>

#include "engine/scene/RefField.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScenePath.h"

namespace game::warehouses::final {

void FinalWarehouseView::Describe(engine::Fields& f) { f("_startPosition", _startPosition); }

void FinalWarehouseView::Inject(engine::Container& container) {
    // With no prefabs config in the container, whatever an earlier Construct set stays in use.
    if (auto* prefabsConfig = container.TryResolve<WarehousePrefabsConfig>()) {
        Construct(*prefabsConfig, container);
    }
}

void FinalWarehouseView::Construct(const WarehousePrefabsConfig& prefabsConfig, engine::Container& container) {
    _prefabsConfig = &prefabsConfig;
    _container = &container;
}

engine::SceneObject& FinalWarehouseView::PlaceItem(const core::resources::IResourceConfig& item) {
    if (!_startPosition || _prefabsConfig == nullptr || _container == nullptr) {
        throw std::logic_error("FinalWarehouseView on " + engine::ScenePath(Object()) +
                               " needs its origin and unit templates");
    }
    const engine::SceneTemplate& prefab = _prefabsConfig->GetPrefab(item);
    engine::SceneObject& unit = Object().GetScene().Instantiate(prefab, &_startPosition->GetTransform(), *_container);
    // The template's own pose is overridden: the unit gets no rotation (w comes first, as 1), and
    // WarehouseMatrixModel later changes only its position.
    unit.GetTransform().SetPosition({1, 1, 1});
    unit.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    return unit;
}

void FinalWarehouseView::Destroy(engine::SceneObject* object) {
    if (object != nullptr && !object->Destroying()) {
        object->Destroy();
    }
}

void FinalWarehouseView::Wipe() {
    if (!_startPosition) {
        return;
    }
    for (engine::Transform* child : _startPosition->GetTransform().Children()) {
        Destroy(&child->Object());
    }
}

void FinalWarehouseTriggers::Describe(engine::Fields& f) {
    f("_triggerInput", _triggerInput);
    f("_triggerOutput", _triggerOutput);
}

}  // namespace game::warehouses::final
