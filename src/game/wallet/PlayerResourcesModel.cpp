/*
 * Keeps the player's resources in one warehouse and reports each accepted change made through Add
 * or Substract. The overloads of both differ only in how they find the resource's configuration
 * and id; they all end in Apply, which asks the warehouse first and raises an event only if it
 * agreed. Rewards go to the warehouse directly, past Apply. The reading methods forward to the
 * warehouse and keep no copy of the amounts here.
 */
#include "game/wallet/PlayerResourcesModel.h"

#include <stdexcept>

namespace game::wallet {

namespace {

const PlayerResourcesConfig& LoadConfig(core::startup::AssetProvider& assets) {
    const PlayerResourcesConfig* config = assets.GetAsset<PlayerResourcesConfig>(PlayerResourcesModel::ConfigPath);
    if (!config) {
        // Throwing here ends the model's constructor, so no wallet can exist without its slots'
        // configuration.
        throw std::runtime_error(std::string("no wallet configuration at ") + PlayerResourcesModel::ConfigPath);
    }
    return *config;
}

}  // namespace

PlayerResourcesModel::PlayerResourcesModel(core::startup::ICreator& creator, ResourceConfigsContainer& container,
                                           core::startup::AssetProvider& assetProvider,
                                           core::storage::IDataStorageService& storageService)
    : _container(container) {
    const warehouses::WarehouseConfig& config = LoadConfig(assetProvider).ResourcesConfig();
    const std::shared_ptr<warehouses::WarehouseData> stored =
        storageService.GetData<warehouses::WarehouseData>(config.GetKey());
    // Settled before the warehouse is built on the same configuration, so nothing its construction
    // may store under that key can turn a new wallet into an old one. ResourcesService reads this
    // flag to decide on the starting amounts.
    _isNewRecord = !stored || stored->Slots.empty();
    _warehouse = std::make_unique<warehouses::Warehouse>(creator, config);
}

bool PlayerResourcesModel::Apply(const core::resources::IResourceConfig& resourceConfig, const std::string& id,
                                 double value, const std::string& itemType, const std::string& placeId, bool add) {
    // The warehouse decides whether the amount fits; its answer is both the caller's result and
    // the condition for the event.
    const bool applied =
        add ? _warehouse->Try().Add(resourceConfig, value) : _warehouse->Try().Substract(resourceConfig, value);
    if (applied) {
        // The value keeps the sign the caller gave, and the direction shows only in which event is
        // raised: spending 50 is reported as 50 on _resourceSpent, not as -50. The event object
        // lives only for the call to Raise, so a listener has to copy what it wants to keep.
        const analytics::DataEventCurrency event(id, value, itemType, placeId);
        (add ? _resourceReceived : _resourceSpent).Raise(event);
    }
    return applied;
}

bool PlayerResourcesModel::Add(const core::resources::IResourceConfig& resourceConfig, double value,
                               const std::string& itemType, const std::string& placeId) {
    return Apply(resourceConfig, resourceConfig.GetKey(), value, itemType, placeId, true);
}

bool PlayerResourcesModel::Add(const std::string& id, double value, const std::string& itemType,
                               const std::string& placeId) {
    // An unknown id throws while the arguments are evaluated, before the warehouse or the events
    // are touched.
    return Apply(_container.Resource(id), id, value, itemType, placeId, true);
}

bool PlayerResourcesModel::Substract(const core::resources::IResourceConfig& resourceConfig, double value,
                                     const std::string& itemType, const std::string& placeId) {
    return Apply(resourceConfig, resourceConfig.GetKey(), value, itemType, placeId, false);
}

bool PlayerResourcesModel::Substract(const std::string& id, double value, const std::string& itemType,
                                     const std::string& placeId) {
    return Apply(_container.Resource(id), id, value, itemType, placeId, false);
}

const warehouses::IReadOnlySlotData& PlayerResourcesModel::GetSlotData(
    const core::resources::IResourceConfig& resourceConfig) const {
    return _warehouse->GetSlot(resourceConfig).GetSlot();
}

const warehouses::IReadOnlySlotData& PlayerResourcesModel::GetSlotData(const std::string& id) const {
    return GetSlotData(_container.Resource(id));
}

warehouses::SlotObservable PlayerResourcesModel::GetObservable(
    const core::resources::IResourceConfig& resourceConfig) const {
    return (*_warehouse)[resourceConfig];
}

std::vector<const core::resources::IResourceConfig*> PlayerResourcesModel::GetAllResourceConfigsInSlots() const {
    return _warehouse->GetAllResourceConfigsInSlots();
}

void PlayerResourcesModel::TakeReward(const std::vector<quests::RewardItem>& reward) {
    warehouses::ResourceAmounts amounts;
    for (const quests::RewardItem& item : reward) {
        // Two items of 5 and 3 for one resource reach the warehouse as a single entry of 8.
        amounts[item.ResourceConfig.Get()] += item.Value;
    }
    _warehouse->Try().AddMany(amounts);
}

}  // namespace game::wallet
