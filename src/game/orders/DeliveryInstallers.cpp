/*
 * Sets up the containers in which the delivery executors live: each context gets one order queue
 * and one list of carriers, and its executor is made in a sub-container that adds what only the
 * executor needs. The winery context is bound in one go, while the transport one may have to wait
 * for its warehouse service. Missing references stop either installation with an error that names
 * the scene object.
 */
#include "game/orders/DeliveryInstallers.h"

#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScenePath.h"
#include "game/orders/DeliveryExecutors.h"
#include "game/transport/agents/TransportAgentService.h"

namespace game::orders {

namespace {

/// Gives every carrier of a context, present and joining, the same capacity.
class CapacityHold : public engine::Owner {
public:
    CapacityHold(transport::ContainerOfTransportAgentInContext& agents, int capacity) : _capacity(capacity) {
        for (transport::TransportAgentService* agent : agents.Agents()) {
            agent->SetCapacity(capacity);
        }
        // The loop above serves the carriers already in the list, and this subscription those that
        // join later, which is why the object has to stay alive as long as the capacity should
        // hold.
        agents.OnItemAdd.Subscribe(*this,
                                   [this](transport::TransportAgentService& agent) { agent.SetCapacity(_capacity); });
    }

private:
    int _capacity;
};

}  // namespace

void ExecutorTransportInstaller::Describe(engine::Fields& f) {
    f("_triggers", _triggers);
    f("_triggerCar", _triggerCar);
    f("_warehouseConfig", _warehouseConfig);
    f("_transportationView", _transportationView);
}

void ExecutorTransportInstaller::InstallBindings(engine::Container& container) {
    // Checked before anything is bound, so a failure leaves the container as it was.
    if (!_triggers || !_triggerCar || !_warehouseConfig || !_transportationView) {
        throw engine::InjectionError("ExecutorTransportInstaller on " + engine::ScenePath(Object()) +
                                     " needs the final warehouse's triggers and configuration, the bay and the truck");
    }
    container.Bind<transport::TransferOrderContainer>().NonLazy();
    container.Bind<transport::ContainerOfTransportAgentInContext>().NonLazy();
    auto& services = container.Resolve<warehouses::ContainerWarehouseServices>();
    const warehouses::WarehouseConfig& config = _warehouseConfig->Config();
    if (warehouses::IWarehouseService* service = services.GetItem(config)) {
        BindExecutor(container, *service);
        return;
    }
    // The final warehouse registers later: the executor is made as soon as it does.
    services.OnItemAdded.Subscribe(
        *this, [this, &container, life = container.GetLife(), &config](const warehouses::WarehouseConfig* added,
                                                                       warehouses::IWarehouseService* service) {
            // Other warehouses raise this event too, so the configuration is compared by address.
            // The container may be gone by then, which its life flag tells, and the binding check
            // keeps a second registration from making a second executor.
            if (added == &config && service && life->alive && !container.HasBinding<ExecutorTransportContext>()) {
                BindExecutor(container, *service);
            }
        });
}

void ExecutorTransportInstaller::BindExecutor(engine::Container& container, warehouses::IWarehouseService& service) {
    warehouses::IWarehouseTriggers& triggers = *_triggers;
    transport::DestinationTrigger& car = *_triggerCar;
    TruckView& truck = *_transportationView;
    // The executor is bound under the same type twice: the inner binding builds it beside the four
    // instances, which stay out of the surrounding context, and the outer one makes it known
    // there.
    container.Bind<ExecutorTransportContext>()
        .FromSubContainer([&service, &triggers, &car, &truck](engine::Container& sub) {
            sub.Bind<warehouses::IWarehouseService>().FromInstance(service);
            sub.Bind<warehouses::IWarehouseTriggers>().FromInstance(triggers);
            sub.Bind<transport::DestinationTrigger>().FromInstance(car);
            sub.Bind<TruckView>().FromInstance(truck);
            sub.Bind<ExecutorTransportContext>().NonLazy();
        })
        .NonLazy();
}

void ExecutorWineryInstaller::Describe(engine::Fields& f) {
    f("_transportNode", _transportNode);
    f("_capacity", _capacity);
}

void ExecutorWineryInstaller::InstallBindings(engine::Container& container) {
    // The call to front() below needs at least one node; further nodes of the route are not used.
    if (!_transportNode || _transportNode->TransportNodes().empty()) {
        throw engine::InjectionError("ExecutorWineryInstaller on " + engine::ScenePath(Object()) +
                                     " needs a route with a node");
    }
    container.Bind<transport::TransferOrderContainer>().NonLazy();
    container.Bind<transport::ContainerOfTransportAgentInContext>().NonLazy();
    const transport::TransportNode& node = _transportNode->TransportNodes().front();
    container.Bind<ExecutorWineryContext>()
        .FromSubContainer([&node](engine::Container& sub) {
            sub.Bind<transport::TransportNode>().FromInstance(node);
            sub.Bind<ExecutorWineryContext>().NonLazy();
        })
        .NonLazy();
}

void TransportCapacitySetter::InstallBindings(engine::Container& container) {
    // Copied so that the factory holds the number and not this component.
    const int capacity = _capacity;
    container.Bind<CapacityHold>()
        .FromMethod([capacity](engine::Container& c) {
            return std::make_unique<CapacityHold>(c.Resolve<transport::ContainerOfTransportAgentInContext>(), capacity);
        })
        .NonLazy();
}

}  // namespace game::orders
