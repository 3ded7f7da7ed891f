/*
 * Fills the type registry with the components that the orders window is assembled from, so that a
 * template can ask for one by its name. The layouts come first, then the installers that bind
 * services and view models around them. Each entry ties a C++ class, registered as an
 * engine::Component, to a text name.
 */
#include "screens/orders/RegisterOrderViewTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "screens/orders/ButtonOfOrdersInstaller.h"
#include "screens/orders/OrderViewModelInstaller.h"
#include "screens/orders/carousel/CharacterSwitcherLayout.h"
#include "screens/orders/layouts/AutoOrderLayout.h"
#include "screens/orders/layouts/CurrentOrderLayouts.h"
#include "screens/orders/layouts/NewOrderLayouts.h"
#include "screens/orders/layouts/OrderPageLayout.h"
#include "screens/orders/layouts/StorageLayouts.h"
#include "screens/orders/layouts/UnfilledOrderLayouts.h"
#include "screens/orders/storage/ResourceInfoInstallers.h"

namespace screens::orders {

// The text is separate from the class: renaming a C++ class leaves its string as it was, and the
// string has to stay equal to the one in the templates. A new component of this window needs its
// own line here before a template can name it.
void RegisterOrderViewTypes(engine::TypeRegistry& types) {
    // Names are written without their namespace: carousel::ControlLayout is registered as plain
    // "ControlLayout". Two classes with the same short name in different namespaces would
    // therefore need different strings.
    types.Register<carousel::ControlLayout, engine::Component>("ControlLayout");
    // CharacterSwitcherLayout builds on ControlLayout and describes the base's fields as well as
    // its own, yet it is registered against engine::Component like the rest.
    types.Register<carousel::CharacterSwitcherLayout, engine::Component>("CharacterSwitcherLayout");
    types.Register<layouts::ResourceLayout, engine::Component>("ResourceLayout");
    types.Register<layouts::OrderResourceRootLayout, engine::Component>("OrderResourceRootLayout");
    types.Register<layouts::OrderVolumeRootLayout, engine::Component>("OrderVolumeRootLayout");
    types.Register<layouts::SpectaclesRootLayout, engine::Component>("SpectaclesRootLayout");
    types.Register<layouts::TimeLayout, engine::Component>("TimeLayout");
    types.Register<layouts::OrderDialogLayout, engine::Component>("OrderDialogLayout");
    types.Register<layouts::NewOrderInfoLayout, engine::Component>("NewOrderInfoLayout");
    types.Register<layouts::NewOrderSpecialLayout, engine::Component>("NewOrderSpecialLayout");
    types.Register<layouts::NewOrderLayout, engine::Component>("NewOrderLayout");
    types.Register<layouts::NewManualOrderLayout, engine::Component>("NewManualOrderLayout");
    types.Register<layouts::OrderWaitLayout, engine::Component>("OrderWaitLayout");
    // This layout and AutoOrderLayout, StatusCurrentOrderLayout and QueueLayout below are the four
    // panels that OrderViewModelInstaller requires.
    types.Register<layouts::ManualOrderLayout, engine::Component>("ManualOrderLayout");
    types.Register<layouts::AutoOrderLayout, engine::Component>("AutoOrderLayout");
    types.Register<layouts::StorageRootLayout, engine::Component>("StorageRootLayout");
    types.Register<layouts::ManualWaitOrderLayout, engine::Component>("ManualWaitOrderLayout");
    types.Register<layouts::FullScreenOrderLayout, engine::Component>("FullScreenOrderLayout");
    types.Register<layouts::RevenueLayoutRoot, engine::Component>("RevenueLayoutRoot");
    types.Register<layouts::OtherResourceRootLayout, engine::Component>("OtherResourceRootLayout");
    types.Register<layouts::ContainerRootLayout, engine::Component>("ContainerRootLayout");
    types.Register<layouts::Container2RootLayout, engine::Component>("Container2RootLayout");
    types.Register<layouts::Container3RootLayout, engine::Component>("Container3RootLayout");
    types.Register<layouts::StorageLayout, engine::Component>("StorageLayout");
    types.Register<layouts::OrderPageLayout, engine::Component>("OrderPageLayout");
    types.Register<layouts::DeliveryOrderLayout, engine::Component>("DeliveryOrderLayout");
    types.Register<layouts::OrderRewardLayout, engine::Component>("OrderRewardLayout");
    types.Register<layouts::StatusCurrentOrderLayout, engine::Component>("StatusCurrentOrderLayout");
    types.Register<layouts::QueueElementLayout, engine::Component>("QueueElementLayout");
    types.Register<layouts::QueueLayout, engine::Component>("QueueLayout");
    // From here on the entries are installers, not layouts.
    types.Register<storage::ResourceInfoContainerInstaller, engine::Component>("ResourceInfoContainerInstaller");
    types.Register<storage::ResourceInfoWineryContainerInstaller, engine::Component>(
        "ResourceInfoWineryContainerInstaller");
    types.Register<storage::OrderPrefabsInstaller, engine::Component>("OrderPrefabsInstaller");
    // The wine-bar panel this installer can also refer to, winery::WineryOrderLayout, is not among
    // the names registered here.
    types.Register<OrderViewModelInstaller, engine::Component>("OrderViewModelInstaller");
    // Its reference is to hud::ButtonJumpAnimation, which belongs to the hud namespace and is not
    // registered by this function either.
    types.Register<ButtonOfOrdersInstaller, engine::Component>("ButtonOfOrdersInstaller");
}

}  // namespace screens::orders
