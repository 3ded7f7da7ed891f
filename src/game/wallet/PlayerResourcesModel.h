#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/startup/AssetProvider.h"
#include "core/startup/ICreator.h"
#include "core/storage/IDataStorageService.h"
#include "engine/assets/Asset.h"
#include "engine/container/Inject.h"
#include "game/analytics/ResourceObservables.h"
#include "game/quests/IRewardReceiver.h"
#include "game/vineyard/Toll.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "game/warehouses/Warehouse.h"

namespace game::wallet {

/// The wallet's slots and the key its record is stored under.
class PlayerResourcesConfig : public engine::Asset {
public:
    const warehouses::WarehouseConfig& ResourcesConfig() const { return _resourcesConfig; }
    void Describe(engine::Fields& f) override { f("_resourcesConfig", _resourcesConfig); }

private:
    warehouses::WarehouseConfig _resourcesConfig;
};

/// The player's wallet: one warehouse of soft coins, gems, manager coins and cards, prestige coins, tickets and the
/// rest. Every gain and spend of the game goes through it with two tags, an item type and a place, that analytics
/// groups by. Gains and spends that do not fit are refused silently: nothing changes and no one is told.
class PlayerResourcesModel : public quests::IRewardReceiver,
                             public analytics::IEarnResourceObservable,
                             public analytics::ISpendResourceObservable {
public:
    static constexpr const char* ConfigPath = "Configs/CommonConfigs/PlayerResources";

    ENGINE_INJECT(PlayerResourcesModel(core::startup::ICreator& creator, ResourceConfigsContainer& container,
                                       core::startup::AssetProvider& assetProvider,
                                       core::storage::IDataStorageService& storageService));

    engine::Event<const analytics::IDataEventCurrency&>& ResourceReceived() override { return _resourceReceived; }
    engine::Event<const analytics::IDataEventCurrency&>& ResourceSpent() override { return _resourceSpent; }

    bool Add(const core::resources::IResourceConfig& resourceConfig, double value, const std::string& itemType,
             const std::string& placeId);
    /// Throws `std::out_of_range` for an id without a configuration.
    bool Add(const std::string& id, double value, const std::string& itemType, const std::string& placeId);
    bool Substract(const core::resources::IResourceConfig& resourceConfig, double value, const std::string& itemType,
                   const std::string& placeId);
    bool Substract(const std::string& id, double value, const std::string& itemType, const std::string& placeId);
    /// A toll as one amount of its resource.
    bool Add(const vineyard::Toll& toll, const std::string& itemType, const std::string& placeId) {
        return Add(*toll.Resource, toll.Value, itemType, placeId);
    }
    bool Substract(const vineyard::Toll& toll, const std::string& itemType, const std::string& placeId) {
        return Substract(*toll.Resource, toll.Value, itemType, placeId);
    }

    const warehouses::IReadOnlySlotData& GetSlotData(const core::resources::IResourceConfig& resourceConfig) const;
    const warehouses::IReadOnlySlotData& GetSlotData(const std::string& id) const;
    warehouses::SlotObservable GetObservable(const core::resources::IResourceConfig& resourceConfig) const;
    std::vector<const core::resources::IResourceConfig*> GetAllResourceConfigsInSlots() const;

    /// Pays a quest's reward as one batch; items naming one resource more than once are summed. Raises nothing.
    void TakeReward(const std::vector<quests::RewardItem>& reward) override;

    /// Whether the wallet's record was made by this launch: none was stored, or it held no slot.
    bool IsNewRecord() const { return _isNewRecord; }

private:
    bool Apply(const core::resources::IResourceConfig& resourceConfig, const std::string& id, double value,
               const std::string& itemType, const std::string& placeId, bool add);

    engine::Event<const analytics::IDataEventCurrency&> _resourceReceived;
    engine::Event<const analytics::IDataEventCurrency&> _resourceSpent;
    ResourceConfigsContainer& _container;
    bool _isNewRecord = false;
    std::unique_ptr<warehouses::Warehouse> _warehouse;
};

}  // namespace game::wallet
