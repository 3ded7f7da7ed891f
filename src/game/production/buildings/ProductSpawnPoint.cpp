/*
 * Raises a copy of a template through the injected factory and seats it on a marker object, which
 * works only after both the injection and the described fields have been filled.
 */
#include "game/production/buildings/ProductSpawnPoint.h"

#include <stdexcept>

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"

namespace game::production::buildings {

void ProductSpawnPoint::Describe(engine::Fields& f) {
    f("_productionMarker", _productionMarker);
    f("productionPrefab", productionPrefab);
}

engine::SceneObject& ProductSpawnPoint::CreateProduct() {
    // Checked before the factory runs, so a refused call leaves no new object behind.
    if (!_gameObjectFactory || !productionPrefab || !_productionMarker) {
        throw std::logic_error("ProductSpawnPoint on " + engine::ScenePath(Object()) +
                               " needs its factory, template and marker");
    }
    engine::SceneObject& product = _gameObjectFactory->Create(*productionPrefab);
    engine::Transform& marker = _productionMarker->GetTransform();
    product.GetTransform().SetParent(&marker);
    // The pose is written after the parent is set, so it is given under the final parent.
    product.GetTransform().SetPosition(marker.Position());
    product.GetTransform().SetRotation(marker.Rotation());
    return product;
}

}  // namespace game::production::buildings
