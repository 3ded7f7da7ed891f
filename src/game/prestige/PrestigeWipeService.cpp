/*
 * Resets the economy by walking several registries in turn. WipeProgress runs the private steps in
 * a fixed order and raises `Wiped` at the end, when its listeners find coins, stock, buildings and
 * transport already reset. The steps call into other objects whose reactions can change the
 * registries, so the pointer walks go over copies and look an entry up again before using it.
 */
#include "game/prestige/PrestigeWipeService.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/transport/agents/TransportAgentService.h"
#include "game/wallet/ResourceIDs.h"
#include "game/winery/WineryModel.h"

namespace game::prestige {

namespace {

// Compares pointers without following them, so it can be asked about an object that may no longer
// exist.
template <class Range, class T>
bool StillIn(const Range& range, const T& item) {
    return std::find(range.begin(), range.end(), item) != range.end();
}

}  // namespace

PrestigeWipeService::PrestigeWipeService(wallet::PlayerResourcesModel& playerResourcesModel,
                                         production::ProductionModelsContainer& productionModelsContainer,
                                         warehouses::ContainerWarehouseServices& warehouseServices,
                                         transport::ContainerOfTransferOrderContainer& transferOrders,
                                         transport::ContainerOfContainerTransportAgentInContext& transportAgents,
                                         transport::TransportSystemModelsContainer& transportSystems)
    : _playerResourcesModel(playerResourcesModel),
      _productionModelsContainer(productionModelsContainer),
      _warehouseServices(warehouseServices),
      _transferOrders(transferOrders),
      _transportAgents(transportAgents),
      _transportSystems(transportSystems) {}

void PrestigeWipeService::WipeProgress() {
    // Queued transfers and running trips end first, so they are no longer under way when the
    // warehouses and productions they serve are wiped.
    ClearTransferOrders();
    BreakTransportAgents();
    TakeSoftCurrency();
    WipeWarehouses();
    WipeProductions();
    ResetTransportSystems();
    Wiped.Raise();
}

void PrestigeWipeService::ClearTransferOrders() {
    const std::vector<transport::TransferOrderContainer*> containers = _transferOrders.GetItems();
    for (transport::TransferOrderContainer* container : containers) {
        // Clearing one container may make another leave the registry, so each pointer is looked up
        // in the current list before it is followed.
        if (StillIn(_transferOrders.GetItems(), container)) {
            container->Clear();
        }
    }
}

void PrestigeWipeService::BreakTransportAgents() {
    const std::vector<transport::ContainerOfTransportAgentInContext*> contexts = _transportAgents.GetItems();
    for (transport::ContainerOfTransportAgentInContext* context : contexts) {
        if (!StillIn(_transportAgents.GetItems(), context)) {
            continue;
        }
        const std::vector<transport::TransportAgentService*> agents = context->Agents();
        for (transport::TransportAgentService* agent : agents) {
            // Breaking one agent can remove other agents or the whole context. The context is
            // looked up first, and the short circuit keeps Contains from being called on one that
            // has left.
            if (StillIn(_transportAgents.GetItems(), context) && context->Contains(*agent)) {
                agent->Break();
            }
        }
    }
}

void PrestigeWipeService::TakeSoftCurrency() {
    // Takes the whole balance as it stands now, after the trips have ended. An empty wallet gets
    // no subtraction, so no zero spend is recorded.
    const double balance = _playerResourcesModel.GetSlotData(wallet::ResourceIDs::Soft).Value();
    if (balance > 0) {
        _playerResourcesModel.Substract(wallet::ResourceIDs::Soft, balance, "prestige-service", "wipe");
    }
}

void PrestigeWipeService::WipeWarehouses() {
    const auto services = _warehouseServices.Items();
    for (const auto& [config, service] : services) {
        // The winery's stock is left out of this walk, since the winery clears its own state on
        // `Wiped`.
        if (config->GetKey() == winery::WineryModel::WineryWarehouseKey) {
            continue;
        }
        // A wipe before may have taken a stock point away: its configuration's holder then holds another or none.
        if (_warehouseServices.GetItem(*config) == service) {
            service->WipeWarehouse();
        }
    }
    // The final warehouse's own grid settles after the other stock points have given back what they promised it.
    if (warehouses::IWarehouseService* final = _warehouseServices.FinalWarehouse.Value()) {
        final->WipeWarehouse();
    }
}

void PrestigeWipeService::WipeProductions() {
    // Copying the shared pointers keeps each model alive until the walk ends, even if its
    // container drops it meanwhile. The walk over the container itself is finished before the
    // first wipe can change it.
    std::vector<std::shared_ptr<production::ProductionModel>> models;
    for (const auto& [key, model] : _productionModelsContainer.Items()) {
        models.push_back(model);
    }
    for (const auto& model : models) {
        model->WipeProduction();
    }
}

void PrestigeWipeService::ResetTransportSystems() {
    const std::vector<transport::ITransportSystemModel*> systems = _transportSystems.Models();
    for (transport::ITransportSystemModel* system : systems) {
        if (StillIn(_transportSystems.Models(), system)) {
            // The start of a transport system is level 1, not 0.
            system->SetLevel(1);
        }
    }
}

}  // namespace game::prestige
