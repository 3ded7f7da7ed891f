#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "game/world/IGameObjectFactory.h"

namespace game::production::buildings {

/// A point where a building's template can be raised through the game's object factory, so that the new building
/// is announced like every other object the factory makes. The building place's own spawning
/// (`ProductBuildingsFactory`) builds in the place's context instead, which its services need.
class ProductSpawnPoint : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override { container.Call(*this, &ProductSpawnPoint::Construct); }
    void Construct(world::IGameObjectFactory& gameObjectFactory) { _gameObjectFactory = &gameObjectFactory; }

    /// A new copy of the template, the marker's child, at its position and rotation.
    engine::SceneObject& CreateProduct();

    engine::AssetRef<engine::SceneTemplate> productionPrefab;

private:
    engine::Ref<engine::SceneObject> _productionMarker;
    world::IGameObjectFactory* _gameObjectFactory = nullptr;
};

}  // namespace game::production::buildings
