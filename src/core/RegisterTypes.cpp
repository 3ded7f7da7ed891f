#include "core/RegisterTypes.h"

#include "core/animation/BaseAnimatorStates.h"
#include "core/camera/CameraConfig.h"
#include "core/camera/CameraInstaller.h"
#include "core/camera/VirtualCamera.h"
#include "core/components/CostComponent.h"
#include "core/input/RaycastInstaller.h"
#include "core/input/TouchInputBehavior.h"
#include "core/input/TouchInputConfig.h"
#include "core/input/TouchInputInstaller.h"
#include "core/progression/ProgressionTypes.h"
#include "core/resources/ResourceConfig.h"
#include "core/startup/ICoroutineRunner.h"
#include "core/startup/SceneInstallers.h"
#include "core/startup/ScenesConfig.h"
#include "core/storage/IDataInfo.h"
#include "core/storage/ILifecycle.h"
#include "engine/animation/StateMachineBehaviour.h"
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

    // Input, camera and animation events.
    types.Register<input::TouchInputConfig, engine::Asset>("TouchInputConfig");
    types.Register<input::TouchInputBehavior, engine::Component>("TouchInputBehavior");
    types.Register<input::TouchInputInstaller, engine::Component>("TouchInputInstaller");
    types.Register<input::RaycastInstaller, engine::Component>("RaycastInstaller");
    types.Register<camera::CameraConfig, engine::Asset>("CameraConfig");
    types.Register<camera::VirtualCamera, engine::Component>("VirtualCamera");
    types.Register<camera::CameraInstaller, engine::Component>("CameraInstaller");
    types.Register<animation::BaseAnimatorStates, engine::StateMachineBehaviour>("BaseAnimatorStates");
}

}  // namespace core
