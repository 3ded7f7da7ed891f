#include "core/RegisterTypes.h"

#include "core/layouts/Layout.h"
#include "core/layouts/Style.h"
#include "core/progression/ProgressionTypes.h"
#include "core/startup/ICoroutineRunner.h"
#include "core/startup/SceneInstallers.h"
#include "core/startup/ScenesConfig.h"
#include "core/storage/IDataInfo.h"
#include "core/storage/ILifecycle.h"
#include "core/widgets/ButtonVariants.h"
#include "core/widgets/ImagePlus.h"
#include "core/widgets/ProgressBars.h"
#include "core/widgets/ResourceRows.h"
#include "core/widgets/RootLayouts.h"
#include "core/widgets/SpamBuyButton.h"
#include "core/widgets/TapLayout.h"
#include "core/widgets/UISoundManager.h"
#include "core/windows/ShopTrigger.h"
#include "engine/assets/TypeRegistry.h"

namespace core {

void RegisterTypes(engine::TypeRegistry& types) {
    using engine::Asset;
    using engine::Component;
    using engine::ui::Graphic;
    using engine::ui::Image;

    // Start-up and storage.
    types.Register<startup::ScenesConfig, Asset>("ScenesConfig");
    types.Register<storage::InfoDataStorageService, Asset>("InfoDataStorageService");
    types.Register<startup::CoroutineRunner, Component>("CoroutineRunner");
    types.Register<storage::Lifecycle, Component>("Lifecycle");
    types.Register<startup::FinalSceneInstaller, Component>("FinalSceneInstaller");
    types.Register<startup::QueueInitializerServiceInstaller, Component>("QueueInitializerServiceInstaller");

    // Levelled values.
    progression::RegisterProgressionTypes(types);

    // Layouts and windows.
    types.Register<layouts::LayoutStylesConfig, Asset>("LayoutStylesConfig");
    types.Register<layouts::Layout, Component>("Layout");
    types.Register<windows::ShopTrigger, Component>("ShopTrigger");

    // Widgets.
    types.Register<widgets::ButtonLayout, Component>("ButtonLayout");
    types.Register<widgets::ButtonWithText, Component>("ButtonWithText");
    types.Register<widgets::ButtonWithImage, Component>("ButtonWithImage");
    types.Register<widgets::ButtonWithResource, Component>("ButtonWithResource");
    types.Register<widgets::ButtonPrestigeLayout, Component>("ButtonPrestigeLayout");
    types.Register<widgets::ButtonWithResources, Component>("ButtonWithResources");
    types.Register<widgets::CloseButtonLayout, Component>("CloseButtonLayout");
    types.Register<widgets::CanvasFadeComponent, Component>("CanvasFadeComponent");
    types.Register<widgets::RootLayout, Component>("RootLayout");
    types.Register<widgets::MainRootLayout, Component>("MainRootLayout");
    types.Register<widgets::CommonRootLayout, Component>("CommonRootLayout");
    types.Register<widgets::PopupRootLayout, Component>("PopupRootLayout");
    types.Register<widgets::LootboxRootLayout, Component>("LootboxRootLayout");
    types.Register<widgets::BlockClickLayout, Component>("BlockClickLayout");
    types.Register<widgets::SleepButtonLayout, Component>("SleepButtonLayout");
    types.Register<widgets::TapLayout, Component>("TapLayout");
    types.Register<widgets::ResourceValueLayout, Component>("ResourceValueLayout");
    types.Register<widgets::ContainerResourcesLayout, Component>("ContainerResourcesLayout");
    types.Register<widgets::ProgressView, Component>("ProgressView");
    types.Register<widgets::DoubleProgressView, Component>("DoubleProgressView");
    types.Register<widgets::ProgressText, Component>("ProgressText");
    types.Register<widgets::ProgressBarView, Component>("ProgressBarView");
    types.Register<widgets::DoubleProgressBarView, Component>("DoubleProgressBarView");
    types.Register<widgets::ImagePlus, Image, Graphic, Component>("ImagePlus");
    types.Register<widgets::LayoutNativeSize, Component>("LayoutNativeSize");

    // Interface sounds and the held purchase button.
    types.Register<widgets::SoundConfig, Asset>("SoundConfig");
    types.Register<widgets::SpamButtonConfig, Asset>("SpamButtonConfig");
    types.Register<widgets::SpamBuyButton, Component>("SpamBuyButton");
}

}  // namespace core
