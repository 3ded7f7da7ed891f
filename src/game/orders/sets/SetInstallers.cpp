/*
 * Binds the scene's order panels, configurations, trucks and loading service into the container.
 * Each installer checks the references set on it and throws an InjectionError naming its scene
 * object when one is missing or, for panels, of the wrong kind. Most bindings hand over existing
 * scene instances; the delivery service is instead built by a factory that resolves its parts from
 * the container.
 */
#include "game/orders/sets/SetInstallers.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/orders/ResourcePricing.h"
#include "game/orders/sets/SetDelivery.h"
#include "game/orders/sets/SetOrdersService.h"
#include "game/orders/sets/SetPanels.h"
#include "game/orders/sets/SetTruck.h"
#include "game/transport/TransferOrderContainer.h"
#include "game/transport/agents/DestinationTrigger.h"
#include "game/transport/agents/TransportAgentService.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/warehouses/WarehouseRegistries.h"
#include "game/warehouses/final/FinalWarehouseView.h"

namespace game::orders::sets {
namespace {

template <class Panel>
Panel& PanelOf(const engine::Ref<engine::Component>& field, const engine::Component& installer, const char* name) {
    // The field holds a plain component, so whether it implements the wanted panel is known only
    // at run time. An empty field and a component of another type both give null here and end in
    // the same exception, which names the installer and its place in the scene.
    auto* panel = dynamic_cast<Panel*>(field.Get());
    if (panel == nullptr) {
        throw engine::InjectionError(std::string(name) + " on " + engine::ScenePath(installer.Object()) +
                                     " needs a face that the set machines' panel services can drive");
    }
    return *panel;
}

}  // namespace

void OrderInstaller::Describe(engine::Fields& f) {
    f("_orderSkipConfig", _orderSkipConfig);
    f("_characterConfig", _characterConfig);
}

void OrderInstaller::InstallBindings(engine::Container& container) {
    // Tested before the first binding, because the references are dereferenced below; a failed
    // check leaves this installer's bindings undone.
    if (!_orderSkipConfig || !_characterConfig) {
        throw engine::InjectionError("OrderInstaller on " + engine::ScenePath(Object()) +
                                     " needs its skip prices and customers");
    }
    container.Bind<OrderSkipConfig>().FromInstance(*_orderSkipConfig);
    container.Bind<CharacterConfigSO>().FromInstance(*_characterConfig);
    container.Bind<CostResourceCalculator>().NonLazy();
    container.Bind<WarehouseParamsCalculator>().NonLazy();
}

template <class Panel>
void PanelInstaller<Panel>::InstallBindings(engine::Container& container) {
    // The panel type decides both the cast and the binding key, so the component is found under
    // its interface and not under its own class.
    container.Bind<Panel>().FromInstance(PanelOf<Panel>(_layout, *this, "The panel installer"));
}

// The template's InstallBindings is defined in this source file, so other files can link only
// against the instantiations listed here. A panel installer for a further interface needs its own
// line.
template class PanelInstaller<INewOrderPanel>;
template class PanelInstaller<IAutoOrderPanel>;
template class PanelInstaller<ISetPanel>;
template class PanelInstaller<ICharacterSwitcherPanel>;

void RefreshOrdersSwitcherInstaller::Describe(engine::Fields& f) {
    f("_newOrderLayout", _newOrderLayout);
    f("_orderWaitLayout", _orderWaitLayout);
    f("_orderLayout", _orderLayout);
    f("_rewardLayout", _rewardLayout);
}

void RefreshOrdersSwitcherInstaller::InstallBindings(engine::Container& container) {
    const char* name = "RefreshOrdersSwitcherInstaller";
    // The four faces are checked one at a time as they are bound, so an unsuitable one throws with
    // the earlier ones already in the container.
    container.Bind<INewOrderPanel>().FromInstance(PanelOf<INewOrderPanel>(_newOrderLayout, *this, name));
    container.Bind<IOrderWaitPanel>().FromInstance(PanelOf<IOrderWaitPanel>(_orderWaitLayout, *this, name));
    // The order and reward faces share one interface. The ids keep the two bindings apart, so
    // whoever asks for an IOrderPanel must give the matching id.
    container.Bind<IOrderPanel>().WithId(OrderId).FromInstance(PanelOf<IOrderPanel>(_orderLayout, *this, name));
    container.Bind<IOrderPanel>().WithId(RewardId).FromInstance(PanelOf<IOrderPanel>(_rewardLayout, *this, name));
}

void TransportationInstaller::Describe(engine::Fields& f) { f("_transportDeliveryView", _transportDeliveryView); }

void TransportationInstaller::InstallBindings(engine::Container& container) {
    // The binding below dereferences the truck, so an empty reference has to stop the installation
    // first.
    if (!_transportDeliveryView) {
        throw engine::InjectionError("TransportationInstaller on " + engine::ScenePath(Object()) + " needs its truck");
    }
    container.Bind<TransportationView>().FromInstance(*_transportDeliveryView).NonLazy();
}

void OrderDeliveryInstaller::Describe(engine::Fields& f) {
    f("_warehouseConfig", _warehouseConfig);
    f("_finalWarehouseTriggers", _finalWarehouseTriggers);
    f("_destinationTrigger", _destinationTrigger);
    f("_transportationView", _transportationView);
}

void OrderDeliveryInstaller::InstallBindings(engine::Container& container) {
    // All four references are checked together, and the one message lists everything required
    // without telling which is absent.
    if (!_warehouseConfig || !_finalWarehouseTriggers || !_destinationTrigger || !_transportationView) {
        throw engine::InjectionError("OrderDeliveryInstaller on " + engine::ScenePath(Object()) +
                                     " needs the final warehouse's configuration and triggers, the bay and the truck");
    }
    container.Bind<transport::TransferOrderContainer>().NonLazy();
    container.Bind<transport::ContainerOfTransportAgentInContext>().NonLazy();
    // This configuration is also the key by which the factory below finds its warehouse service,
    // so it has to be the one the final warehouse was registered with.
    container.Bind<warehouses::WarehouseConfig>().FromInstance(_warehouseConfig->Config());
    container.Bind<warehouses::IWarehouseTriggers>().FromInstance(*_finalWarehouseTriggers);
    container.Bind<transport::DestinationTrigger>().FromInstance(*_destinationTrigger);
    container.Bind<TransportationView>().FromInstance(*_transportationView);
    container.Bind<OrderSetDeliveryService>()
        .FromMethod([](engine::Container& c) {
            const auto& config = c.Resolve<const warehouses::WarehouseConfig>();
            warehouses::IWarehouseService* final = c.Resolve<warehouses::ContainerWarehouseServices>().GetItem(config);
            // The lookup gives null for an unregistered configuration. The delivery service keeps
            // a reference and cannot do without a warehouse, so the order of setup matters: the
            // final warehouse registers first.
            if (final == nullptr) {
                throw engine::InjectionError("No final warehouse registered before the set machines' loading");
            }
            // The service stores these as references and a pointer and does not own them, so they
            // must outlive it. The truck is passed as an address because the constructor accepts
            // null, though here it is always given.
            return std::make_unique<OrderSetDeliveryService>(
                c.Resolve<IOrdersService>(), c.Resolve<transport::TransferOrderContainer>(),
                c.Resolve<warehouses::IWarehouseTriggers>(), c.Resolve<transport::DestinationTrigger>(),
                c.Resolve<wallet::ResourceConfigsContainer>(), *final, &c.Resolve<TransportationView>());
        })
        .NonLazy();
}

}  // namespace game::orders::sets
