#pragma once

#include "core/startup/ICreator.h"
#include "core/startup/SceneLoader.h"
#include "core/startup/StartSteps.h"
#include "engine/container/Container.h"
#include "engine/scene/Component.h"

namespace core::startup {

/// Starts the loading of the game's scenes. It also sets what the game asks of the engine at start: 150 frames a
/// second, no log output, a screen that never sleeps.
class BootstrapInstaller : public engine::IInstaller {
public:
    static constexpr int TargetFrameRate = 150;

    void InstallBindings(engine::Container& container) override;
};

/// Gives a scene a creator of its own, so that what it makes sees the scene's services.
class CreatorInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override {
        container.Bind<ICreator, CreatorInDiContainer>().NonLazy();
    }
};

/// The interface scene's factories: a creator over the scene's container, and the layout factory, which loads the
/// styles and fills their pools as it is built.
class UIFactoriesInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

/// In the scene loaded last: marks all scenes loaded.
class FinalSceneInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override { container.Bind<FinalSceneService>().NonLazy(); }
};

/// Runs the start steps once the scenes are loaded.
class QueueInitializerServiceInstaller : public engine::Component, public engine::IInstaller {
public:
    void InstallBindings(engine::Container& container) override { container.Bind<QueueInitializerService>().NonLazy(); }
};

}  // namespace core::startup
