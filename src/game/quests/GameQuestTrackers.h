#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/container/Inject.h"
#include "game/managers/ManagerTypes.h"
#include "game/managers/ManagersContainer.h"
#include "game/production/ProductionConfig.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/quests/QuestConfig.h"
#include "game/quests/TrackerFactory.h"
#include "game/transport/TransportSystemConfig.h"
#include "game/transport/TransportSystemModel.h"

// The game's own kinds of quest: a production's level or unlocking, a sum over transport systems of some types,
// and a number of managers of some sections at a level. Masks may name several kinds at once.

namespace game::quests {

enum class TrackingField { ProductionLevel = 0, IsUnlocked = 1 };
enum class TransportSystemModelTrackingField { Speed = 0, Capacity = 1, Quantity = 2, Level = 3 };

class IProductionLevelTrackingData : public ITrackingData {
public:
    virtual const production::ProductionConfig& ProductionConfig() const = 0;
    virtual TrackingField GetTrackingField() const = 0;
    std::type_index Kind() const override { return typeid(IProductionLevelTrackingData); }
};

class ITransportSystemModelTrackingData : public ITrackingData {
public:
    /// A mask of `transport::TransportType` bits.
    virtual int TransportTypeMask() const = 0;
    virtual TransportSystemModelTrackingField GetTrackingField() const = 0;
    std::type_index Kind() const override { return typeid(ITransportSystemModelTrackingData); }
};

class IManagerTrackingData : public ITrackingData {
public:
    /// A mask of `managers::SectionType` bits.
    virtual int ManagerSectionMask() const = 0;
    virtual int Level() const = 0;
    std::type_index Kind() const override { return typeid(IManagerTrackingData); }
};

class ProductionLevelQuestConfig : public TrackedQuestConfig<IProductionLevelTrackingData> {
public:
    const production::ProductionConfig& ProductionConfig() const override { return *_productionConfig; }
    TrackingField GetTrackingField() const override { return _trackingField; }
    void Accept(IQuestConfigVisitor& visitor) const override;
    std::string GenerateKey() const override;
    void Describe(engine::Fields& f) override;

private:
    engine::AssetRef<production::ProductionConfig> _productionConfig;
    TrackingField _trackingField = TrackingField::ProductionLevel;
};

class TransportQuestConfig : public TrackedQuestConfig<ITransportSystemModelTrackingData> {
public:
    int TransportTypeMask() const override { return _transportType; }
    TransportSystemModelTrackingField GetTrackingField() const override { return _trackingField; }
    void Accept(IQuestConfigVisitor& visitor) const override;
    std::string GenerateKey() const override;
    void Describe(engine::Fields& f) override;

private:
    int _transportType = static_cast<int>(transport::TransportType::Truck);
    TransportSystemModelTrackingField _trackingField = TransportSystemModelTrackingField::Level;
};

class ManagerLevelQuestConfig : public TrackedQuestConfig<IManagerTrackingData> {
public:
    int ManagerSectionMask() const override { return _managerSection; }
    int Level() const override { return _level; }
    void Accept(IQuestConfigVisitor& visitor) const override;
    std::string GenerateKey() const override;
    void Describe(engine::Fields& f) override;

private:
    int _managerSection = static_cast<int>(managers::SectionType::Press);
    int _level = 1;
};

/// Shows or handles a quest by its kind without asking what it is: each kind of quest calls its own entry, and an
/// entry that is not overridden passes the quest on to the entry of any quest.
class IQuestConfigVisitor {
public:
    virtual ~IQuestConfigVisitor() = default;
    virtual void OnQuest(const QuestConfig& quest) = 0;
    virtual void OnAchievement(const AchievementTrackingQuestConfig& quest) { OnQuest(quest); }
    virtual void OnWarehouse(const WarehouseTrackingQuestConfig& quest) { OnQuest(quest); }
    virtual void OnProductionLevel(const ProductionLevelQuestConfig& quest) { OnQuest(quest); }
    virtual void OnTransport(const TransportQuestConfig& quest) { OnQuest(quest); }
    virtual void OnManagerLevel(const ManagerLevelQuestConfig& quest) { OnQuest(quest); }
};

/// The name of a transport kind, or the mask's number when it names several ("3").
std::string TransportTypeText(int mask);
/// The name of a manager section, or the mask's number when it names several.
std::string SectionTypeText(int mask);

/// A production's level, or 1 once it is unlocked; it follows the production from when its model is registered.
/// A field other than those two throws `std::out_of_range`.
class ProductionLevelTrackerFactory : public TrackerFactory<IProductionLevelTrackingData> {
public:
    ENGINE_INJECT(ProductionLevelTrackerFactory(core::startup::ICreator& creator,
                                                production::ProductionModelsContainer& modelsContainer))
        : TrackerFactory(creator), _modelsContainer(modelsContainer) {}

    std::shared_ptr<ITrackerController> Create(const IProductionLevelTrackingData& data) override;

private:
    production::ProductionModelsContainer& _modelsContainer;
};

/// The sum of one figure (speed, capacity, quantity or level) over every transport system of the masked kinds,
/// those made later included.
class TransportTrackerFactory : public TrackerFactory<ITransportSystemModelTrackingData> {
public:
    ENGINE_INJECT(TransportTrackerFactory(core::startup::ICreator& creator,
                                          transport::TransportSystemModelsContainer& modelsContainer))
        : TrackerFactory(creator), _modelsContainer(modelsContainer) {}

    std::shared_ptr<ITrackerController> Create(const ITransportSystemModelTrackingData& data) override;

private:
    transport::TransportSystemModelsContainer& _modelsContainer;
};

/// How many managers of the masked sections have reached the level; a manager whose section has a bit outside
/// the mask never counts.
class ManagerLevelTrackerFactory : public TrackerFactory<IManagerTrackingData> {
public:
    ENGINE_INJECT(ManagerLevelTrackerFactory(managers::ManagersContainer& managersContainer,
                                             core::startup::ICreator& creator))
        : TrackerFactory(creator), _managersContainer(managersContainer) {}

    std::shared_ptr<ITrackerController> Create(const IManagerTrackingData& data) override;

private:
    managers::ManagersContainer& _managersContainer;
};

}  // namespace game::quests
