#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/FieldTrackable.h"
#include "core/IOriginator.h"
#include "core/storage/IDataStorageService.h"
#include "core/storage/StorageData.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "game/managers/ManagerModel.h"
#include "game/transport/TransportSystemConfig.h"

namespace game::transport {

/// The level of one group of carriers and what it gives them, as the shop, quests, tutorial and prestige see it.
class ITransportSystemModel : public core::IOriginator<LevelData> {
public:
    virtual engine::Event<int>& OnLevelChange() = 0;
    /// Raised when speed or capacity changed without a level change (the system's manager was upgraded).
    virtual engine::Event<>& OnValuesChange() = 0;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual int Capacity() const = 0;
    virtual int Quantity() const = 0;
    virtual float Speed() const = 0;
    virtual TransportType Type() const = 0;
    virtual void SetLevel(int level) = 0;
};

/// The level model: speed, capacity and the quantity shown in the shop follow the configured progressions at the
/// level, speed times the manager's factor and capacity plus the manager's bonus, and so does the most capacity, at
/// the last level. A manager upgrade counts at once. Nothing clamps the level to the maximum: the shop stops offering
/// it there.
class TransportSystemModel : public ITransportSystemModel, public engine::Owner {
public:
    ENGINE_INJECT(TransportSystemModel(const TransportSystemConfig& config, managers::IManagerModel* managerModel));

    engine::Event<int>& OnLevelChange() override { return _onLevelChange; }
    engine::Event<>& OnValuesChange() override { return _onValuesChange; }
    int Level() const override { return _level; }
    int MaxLevel() const override { return _maxLevel; }
    int Capacity() const override { return _capacity; }
    int Quantity() const override { return _quantity; }
    float Speed() const override { return _speed; }
    TransportType Type() const override { return _type; }
    void SetLevel(int level) override;

    std::shared_ptr<LevelData> Backup() override { return std::make_shared<LevelData>(_level); }
    void Restore(const std::shared_ptr<LevelData>& data) override { SetLevel(data ? data->Level : 0); }

    std::string Key() const { return _config.KeyHolder.GetKey(); }
    /// The price of the next level.
    double Cost() const { return _config.CostProgression.GetValue(_level); }
    const std::string& Description() const { return _description; }
    /// The load at the last level, with the manager's bonus that the load counts too.
    int MaxCapacity() const;
    int MaxQuantity() const { return _maxQuantity; }
    float MaxSpeed() const { return _maxSpeed; }
    float GetManagerSpeedMultiplier() const;
    int GetManagerCapacityBonus() const;

private:
    void ComputeValues();
    void OnManagerLevelChange();

    const TransportSystemConfig& _config;
    managers::TransportManagerModel* _transportManagerModel;
    engine::Event<int> _onLevelChange;
    engine::Event<> _onValuesChange;
    engine::Event<> _onUpdateTrackables;
    TransportType _type;
    int _level = 0;
    int _maxLevel;
    int _capacity = 0;
    int _quantity = 0;
    float _speed = 0;
    int _maxQuantity;
    float _maxSpeed;
    std::string _description;

public:
    // Built after the update event they follow.
    core::FieldTrackable<int> CapacityTrackable;
    core::FieldTrackable<int> QuantityTrackable;
    core::FieldTrackable<float> SpeedTrackable;
    core::FieldTrackable<int> LevelTrackable;
};

/// Keeps a transport system's level in its record: restores it once, then writes every change through at once.
class TransportSystemModelCaretaker : public engine::Owner {
public:
    TransportSystemModelCaretaker(ITransportSystemModel& model, const core::IKeyHolder& keyHolder,
                                  core::storage::IDataStorageService& storage);

private:
    void Save(int);

    ITransportSystemModel& _model;
    core::storage::StorageData<LevelData> _levelData;
};

/// Every transport system of the scene, in the order they were made.
class TransportSystemModelsContainer {
public:
    void Add(ITransportSystemModel& model) {
        _models.push_back(&model);
        OnModelAdded.Raise(model);
    }
    /// A system that goes takes itself out.
    void Remove(const ITransportSystemModel& model) { std::erase(_models, &model); }
    const std::vector<ITransportSystemModel*>& Models() const { return _models; }

    engine::Event<ITransportSystemModel&> OnModelAdded;

private:
    std::vector<ITransportSystemModel*> _models;
};

}  // namespace game::transport
