#include "app/ServiceInstaller.h"

#include "core/camera/CameraContainer.h"
#include "core/clock/TimeTweener.h"
#include "core/input/RaycastConatainer.h"
#include "core/layouts/ObjectPool.h"
#include "core/startup/AssetProvider.h"
#include "core/startup/ICreator.h"
#include "core/startup/SceneLoader.h"
#include "core/startup/StartSteps.h"
#include "core/storage/DataStorageService.h"
#include "core/storage/FirstPlayChecker.h"
#include "core/storage/JsonDataSaver.h"
#include "core/storage/SaverService.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/IHttp.h"
#include "engine/platform/IPreferences.h"
#include "engine/platform/IScreen.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSystem.h"
#include "screens/windows/CommonUIServiceContainer.h"

namespace app {

using namespace core;

void EngineInstaller::InstallBindings(engine::Container& c) {
    engine::EngineServices& s = _services;
    c.Bind<engine::EngineServices>().FromInstance(s);
    c.Bind<engine::Diagnostics>().FromInstance(s.diagnostics);
    c.Bind<engine::Time>().FromInstance(s.time);
    c.Bind<engine::Random>().FromInstance(s.random);
    c.Bind<engine::Routines>().FromInstance(s.routines);
    c.Bind<engine::Tweens>().FromInstance(s.tweens);
    c.Bind<engine::TypeRegistry>().FromInstance(s.types);
    c.Bind<engine::Assets>().FromInstance(s.assets);
    c.Bind<engine::Scenes>().FromInstance(s.scenes);
    c.Bind<engine::Input>().FromInstance(s.input);
    c.Bind<engine::Physics>().FromInstance(s.physics);
    c.Bind<engine::Navigation>().FromInstance(s.navigation);
    c.Bind<engine::Animation>().FromInstance(s.animation);
    c.Bind<engine::Audio>().FromInstance(s.audio);
    c.Bind<engine::UiSystem>().FromInstance(s.ui);
    c.Bind<engine::ApplicationEvents>().FromInstance(s.application);
    c.Bind<engine::IWallClock>().FromInstance(*s.platform.wallClock);
    c.Bind<engine::IPreferences>().FromInstance(*s.platform.preferences);
    c.Bind<engine::IHttp>().FromInstance(*s.platform.http);
    if (s.platform.screen) {
        c.Bind<engine::IScreen>().FromInstance(*s.platform.screen);
    }
}

void ServiceInstaller::InstallBindings(engine::Container& c) {
    c.Bind<startup::ICreator, startup::CreatorInDiContainer>().NonLazy();
    c.Bind<startup::CoroutineRunner, startup::ICoroutineRunner>()
        .FromNewComponentOnNewObject<startup::CoroutineRunner>("CoroutineRunner")
        .NonLazy();
    c.Bind<startup::AssetProvider>().NonLazy();
    c.Bind<layouts::ICreatorPoolObject, layouts::CreatorPoolObject>().NonLazy();
    c.Bind<layouts::IPoolService, layouts::PoolService>().NonLazy();

    c.Bind<clock::TimeSettings>().FromValue(_timeSettings);
    c.Bind<clock::ITimeService, clock::TimeService>().NonLazy();
    c.Bind<clock::TimeTweenerFactory>().NonLazy();

    c.Bind<storage::ISaveService>()
        .FromSubContainer([](engine::Container& sub) {
            sub.Bind<storage::IDataSaver, storage::JsonDataSaver>();
            sub.Bind<storage::ISaveService, storage::SaveService>();
        })
        .NonLazy();
    c.Bind<storage::Lifecycle, storage::ILifecycle>()
        .FromNewComponentOnNewObject<storage::Lifecycle>("Lifecycle")
        .NonLazy();
    c.Bind<storage::ISaverService>()
        .FromSubContainer([](engine::Container& sub) { sub.Bind<storage::ISaverService, storage::SaverService>(); })
        .NonLazy();
    c.Bind<storage::IDataStorageService>()
        .FromSubContainer([](engine::Container& sub) {
            sub.Bind<storage::IDataStorageService, storage::DataStorageService>().NonLazy();
            sub.Bind<storage::InfoDataStorageService, storage::IDataInfo>().FromAsset("DataInfoReadonly");
        })
        .NonLazy();

    c.Bind<startup::ScenesConfig, startup::IScenesConfig>().FromAsset(ScenesConfigPath);
    c.Bind<startup::ISceneLoaderService, startup::ContainerSceneLoaderService>().NonLazy();

    // Registries, in this order; each feature's own takes its place among them as it arrives.
    c.Bind<camera::CameraContainer>().NonLazy();
    c.Bind<input::RaycastConatainer>().NonLazy();
    c.Bind<screens::windows::CommonUIServiceContainer>().NonLazy();

    c.Bind<storage::FirstPlayChecker>().NonLazy();
    c.Bind<startup::CheckLoadingAllSceneService>().NonLazy();
    c.Bind<startup::StartStepContainers>().NonLazy();
}

}  // namespace app
