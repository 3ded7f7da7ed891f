#pragma once

#include <memory>
#include <vector>

#include "core/IOriginator.h"
#include "core/ITrackable.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Owner.h"
#include "game/managers/IUpgradableModel.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerMemento.h"
#include "game/production/IncomeFactors.h"

namespace game::managers {

/// How the rest of the game sees a manager: a level that is saved, bought up one at a time, and followed by quests.
/// Level 0 means not hired.
class IManagerModel : public core::IOriginator<ManagerMemento>, public IUpgradableModel, public core::ITrackable {};

/// The level of one manager, the base of every kind. Setting the level always tells the listeners, also when it is
/// unchanged; there is no upper limit but the prices. Kinds recompute their bonus in the first listener, which they
/// add in their constructor, so the bonus is current before anyone else hears of the change.
class ManagerModel : public IManagerModel, public engine::Owner {
public:
    std::shared_ptr<ManagerMemento> Backup() override { return std::make_shared<ManagerMemento>(_level); }
    /// No record is a new manager, at level 0.
    void Restore(const std::shared_ptr<ManagerMemento>& memento) override { SetLevel(memento ? memento->Level : 0); }

    int Level() const override { return _level; }
    void SetLevel(int level) override;
    engine::Event<>& OnLevelChange() override { return _onLevelChange; }

    /// The level, for trackers.
    double Value() const override { return _level; }
    engine::Event<double>& OnValueChange() override { return _onValueChange; }

    /// What is made for the model (its caretaker, its controller) lives exactly as long as the model.
    void Keep(std::shared_ptr<void> companion) { _companions.push_back(std::move(companion)); }

private:
    int _level = 0;
    engine::Event<> _onLevelChange;
    engine::Event<double> _onValueChange;
    std::vector<std::shared_ptr<void>> _companions;
};

/// A production's manager: multiplies the production's income by the configured multiplier at its level.
class ProductionManagerModel : public ManagerModel, public production::IIncomeManager {
public:
    ENGINE_INJECT(ProductionManagerModel(const ProductionManagerConfig& config));

    int Level() const override { return ManagerModel::Level(); }
    float IncomeMultiplier() const override { return _incomeMultiplier; }

private:
    void Recompute();

    const ProductionManagerConfig& _config;
    float _incomeMultiplier = 0;
};

/// A transport system's manager: a speed factor and extra capacity, which the system reads when its own level is
/// set.
class TransportManagerModel : public ManagerModel {
public:
    ENGINE_INJECT(TransportManagerModel(const TransportManagerConfig& config));

    float SpeedMultiplier() const { return _speedMultiplier; }
    int CapacityBonus() const { return _capacityBonus; }

private:
    void Recompute();

    const TransportManagerConfig& _config;
    float _speedMultiplier = 0;
    int _capacityBonus = 0;
};

/// The final warehouse's manager; its level alone enlarges the warehouse.
class WarehouseManagerModel : public ManagerModel {
public:
    ENGINE_INJECT(WarehouseManagerModel(const WarehouseManagerConfig& config)) : _config(config) {}

    const WarehouseManagerConfig& Config() const { return _config; }

private:
    const WarehouseManagerConfig& _config;
};

}  // namespace game::managers
