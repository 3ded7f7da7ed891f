#include "core/RegisterTypes.h"

#include "core/animation/BaseAnimatorStates.h"
#include "core/camera/CameraConfig.h"
#include "core/camera/CameraInstaller.h"
#include "core/camera/VirtualCamera.h"
#include "core/input/RaycastInstaller.h"
#include "core/input/TouchInputBehavior.h"
#include "core/input/TouchInputConfig.h"
#include "core/input/TouchInputInstaller.h"
#include "core/progression/ProgressionTypes.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Asset.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace core {

void RegisterTypes(engine::TypeRegistry& types) {
    progression::RegisterProgressionTypes(types);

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
