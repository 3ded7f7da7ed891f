#include "core/RegisterTypes.h"

#include "core/components/CostComponent.h"
#include "core/progression/ProgressionTypes.h"
#include "core/resources/ResourceConfig.h"
#include "core/startup/ICoroutineRunner.h"
#include "core/startup/SceneInstallers.h"
#include "core/startup/ScenesConfig.h"
#include "core/storage/IDataInfo.h"
#include "core/storage/ILifecycle.h"
#include "engine/assets/TypeRegistry.h"

namespace core {

void RegisterTypes(engine::TypeRegistry& types) {
    // Start-up and storage.
    types.Register<startup::ScenesConfig, engine::Asset>("ScenesConfig");
    types.Register<storage::InfoDataStorageService, engine::Asset>("InfoDataStorageService");
    types.Register<startup::CoroutineRunner, engine::Component>("CoroutineRunner");
    types.Register<storage::Lifecycle, engine::Component>("Lifecycle");
    types.Register<startup::CreatorInstaller, engine::Component>("CreatorInstaller");
    types.Register<startup::FinalSceneInstaller, engine::Component>("FinalSceneInstaller");
    types.Register<startup::QueueInitializerServiceInstaller, engine::Component>("QueueInitializerServiceInstaller");

    // Levelled values, their growth functions and the resources they are counted in.
    progression::RegisterProgressionTypes(types);
    types.Register<resources::ResourceConfig, engine::Asset>("ResourceConfig");
    types.Register<components::CostComponent, components::Component>("CostComponent");
    types.Register<components::ValueComponent, components::Component>("ValueComponent");
}

}  // namespace core
