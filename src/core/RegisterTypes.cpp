/*
 * Gives the type registry a text name for core classes that content refers to, and pairs each
 * class with the base or bases it is registered under. A single function makes the calls group by
 * group and hands the levelled values over to the progression module's own registration. No state
 * is kept here: the result lives in the registry passed in, so the function has to run on that
 * registry before content mentioning these names is read through it.
 */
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
#include "core/layouts/Layout.h"
#include "core/layouts/Style.h"
#include "core/progression/ProgressionTypes.h"
#include "core/resources/ResourceConfig.h"
#include "core/startup/ICoroutineRunner.h"
#include "core/startup/SceneInstallers.h"
#include "core/startup/ScenesConfig.h"
#include "core/storage/ILifecycle.h"
#include "core/storage/InfoDataStorageService.h"
#include "core/widgets/AppVersionPresenter.h"
#include "core/widgets/ButtonCover.h"
#include "core/widgets/ButtonVariants.h"
#include "core/widgets/ImagePlus.h"
#include "core/widgets/ProgressBars.h"
#include "core/widgets/ResourceRows.h"
#include "core/widgets/RootLayouts.h"
#include "core/widgets/ShopLayout.h"
#include "core/widgets/SpamBuyButton.h"
#include "core/widgets/TapLayout.h"
#include "core/widgets/UISoundManager.h"
#include "core/windows/ShopTrigger.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/TypeRegistry.h"

namespace core {

// The names are string literals, so renaming a class leaves its name in content unchanged;
// altering the string would break files that already mention it. Each string repeats the class
// name without its namespace, so two classes of the same name in different namespaces would clash.
// A new type needs its header among the includes above and a row here with the base it derives
// from.
void RegisterTypes(engine::TypeRegistry& types) {
    // Start-up and storage.
    types.Register<startup::ScenesConfig, engine::Asset>("ScenesConfig");
    // Registered as an asset in spite of its name, so content describes it as data of its own,
    // like the scenes configuration, and does not attach it to a scene object.
    types.Register<storage::InfoDataStorageService, engine::Asset>("InfoDataStorageService");
    // From here to the end of the group the base is Component, the kind that is attached to scene
    // objects.
    types.Register<startup::CoroutineRunner, engine::Component>("CoroutineRunner");
    types.Register<storage::Lifecycle, engine::Component>("Lifecycle");
    types.Register<startup::CreatorInstaller, engine::Component>("CreatorInstaller");
    types.Register<startup::UIFactoriesInstaller, engine::Component>("UIFactoriesInstaller");
    types.Register<startup::FinalSceneInstaller, engine::Component>("FinalSceneInstaller");
    types.Register<startup::QueueInitializerServiceInstaller, engine::Component>("QueueInitializerServiceInstaller");

    // Levelled values, their growth functions and the resources they are counted in.
    progression::RegisterProgressionTypes(types);
    types.Register<resources::ResourceConfig, engine::Asset>("ResourceConfig");
    // This Component is core::components::Component, not the engine's: inside namespace core the
    // qualifier finds the core one. The two bases are unrelated names and cannot be exchanged in
    // this row or the next.
    types.Register<components::CostComponent, components::Component>("CostComponent");
    types.Register<components::ValueComponent, components::Component>("ValueComponent");

    // Input, camera and animation events.
    types.Register<input::TouchInputConfig, engine::Asset>("TouchInputConfig");
    types.Register<input::TouchInputBehavior, engine::Component>("TouchInputBehavior");
    types.Register<input::TouchInputInstaller, engine::Component>("TouchInputInstaller");
    types.Register<input::RaycastInstaller, engine::Component>("RaycastInstaller");
    types.Register<camera::CameraConfig, engine::Asset>("CameraConfig");
    types.Register<camera::VirtualCamera, engine::Component>("VirtualCamera");
    // The installer refers to the two types registered just above, the tuning asset and the rig,
    // so the three belong together. It also implements IInstaller, which is not listed as a base
    // here.
    types.Register<camera::CameraInstaller, engine::Component>("CameraInstaller");
    // Its base is StateMachineBehaviour because it sits on animator states, not on scene objects.
    types.Register<animation::BaseAnimatorStates, engine::StateMachineBehaviour>("BaseAnimatorStates");

    // Layouts and windows.
    types.Register<layouts::LayoutStylesConfig, engine::Asset>("LayoutStylesConfig");
    types.Register<layouts::Layout, engine::Component>("Layout");
    types.Register<windows::ShopTrigger, engine::Component>("ShopTrigger");

    // Widgets.
    types.Register<widgets::AppVersionPresenter, engine::Component>("AppVersionPresenter");
    types.Register<widgets::ButtonLayout, engine::Component>("ButtonLayout");
    types.Register<widgets::ButtonCover, engine::Component>("ButtonCover");
    types.Register<widgets::ButtonWithText, engine::Component>("ButtonWithText");
    types.Register<widgets::ButtonWithImage, engine::Component>("ButtonWithImage");
    types.Register<widgets::ButtonWithResource, engine::Component>("ButtonWithResource");
    types.Register<widgets::ButtonPrestigeLayout, engine::Component>("ButtonPrestigeLayout");
    types.Register<widgets::ButtonWithResources, engine::Component>("ButtonWithResources");
    types.Register<widgets::CloseButtonLayout, engine::Component>("CloseButtonLayout");
    types.Register<widgets::ShopLayout, engine::Component>("ShopLayout");
    types.Register<widgets::CanvasFadeComponent, engine::Component>("CanvasFadeComponent");
    // The plain root layout has a name of its own beside its more specific kinds, so a content
    // file chooses the kind by the name it mentions.
    types.Register<widgets::RootLayout, engine::Component>("RootLayout");
    types.Register<widgets::MainRootLayout, engine::Component>("MainRootLayout");
    types.Register<widgets::CommonRootLayout, engine::Component>("CommonRootLayout");
    types.Register<widgets::PopupRootLayout, engine::Component>("PopupRootLayout");
    types.Register<widgets::LootboxRootLayout, engine::Component>("LootboxRootLayout");
    types.Register<widgets::BlockClickLayout, engine::Component>("BlockClickLayout");
    types.Register<widgets::SleepButtonLayout, engine::Component>("SleepButtonLayout");
    types.Register<widgets::TapLayout, engine::Component>("TapLayout");
    types.Register<widgets::ResourceValueLayout, engine::Component>("ResourceValueLayout");
    types.Register<widgets::ContainerResourcesLayout, engine::Component>("ContainerResourcesLayout");
    types.Register<widgets::ProgressView, engine::Component>("ProgressView");
    types.Register<widgets::DoubleProgressView, engine::Component>("DoubleProgressView");
    types.Register<widgets::ProgressText, engine::Component>("ProgressText");
    types.Register<widgets::ProgressBarView, engine::Component>("ProgressBarView");
    types.Register<widgets::DoubleProgressBarView, engine::Component>("DoubleProgressBarView");
    // The one row with three bases: the registry is told that this class is an image and a graphic
    // as well as a component, where the neighbouring rows give Component alone.
    types.Register<widgets::ImagePlus, engine::ui::Image, engine::ui::Graphic, engine::Component>("ImagePlus");
    types.Register<widgets::LayoutNativeSize, engine::Component>("LayoutNativeSize");

    // Interface sounds and the held purchase button.
    types.Register<widgets::SoundConfig, engine::Asset>("SoundConfig");
    // The asset says SpamButton and the component below says SpamBuyButton; content has to use
    // each spelling as it stands.
    types.Register<widgets::SpamButtonConfig, engine::Asset>("SpamButtonConfig");
    types.Register<widgets::SpamBuyButton, engine::Component>("SpamBuyButton");
}

}  // namespace core
