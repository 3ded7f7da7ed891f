#pragma once

#include "core/startup/AssetProvider.h"
#include "engine/container/Container.h"
#include "engine/runtime/Diagnostics.h"
#include "engine/runtime/Event.h"
#include "game/world/IGameObjectFactory.h"

namespace game::world {

/// The game's object factory over the project-wide container. Objects made from a template or a reference are
/// announced by `OnObjectCreated`, so that whoever tracks the world's objects hears of each; those made under a parent
/// by path are not. The asset store loads at once, so a reference's callback runs before `Create` returns.
class GameObjectFactory : public IGameObjectFactory {
public:
    ENGINE_INJECT(GameObjectFactory(core::startup::AssetProvider& assetProvider, engine::Container& diContainer,
                                    engine::Diagnostics& diagnostics))
        : _assetProvider(assetProvider), _diContainer(diContainer), _diagnostics(diagnostics) {}

    engine::SceneObject& Create(std::string_view path, engine::Transform* parent) override;
    engine::SceneObject& Create(const engine::SceneTemplate& prefab) override;
    void Create(const std::string& reference, std::function<void(engine::SceneObject*)> onCreated,
                const engine::SceneObject& marker) override;

    engine::Event<engine::SceneObject&> OnObjectCreated;

private:
    engine::SceneObject& Build(const engine::SceneTemplate& prefab, engine::Transform* parent);

    core::startup::AssetProvider& _assetProvider;
    engine::Container& _diContainer;
    engine::Diagnostics& _diagnostics;
};

}  // namespace game::world
