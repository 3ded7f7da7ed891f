#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/storage/IDataStorageService.h"
#include "core/values/ActionValue.h"
#include "engine/container/Inject.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/vineyard/FieldsConfigs.h"
#include "game/vineyard/FieldsRecords.h"
#include "game/vineyard/Toll.h"

namespace game::vineyard {

/// One kind of field worker: how many are hired and how far they are trained, with the prices and pay that follow.
/// The record under "FieldWorkersData" is the truth and is read at every call; `Level` and `CountWorkers` mirror it
/// for listeners and change only through this model.
class WorkerModel {
public:
    static constexpr const char* Key = "FieldWorkersData";
    static constexpr int MaxAmount = 15;

    WorkerModel(core::storage::IDataStorageService& storage, const FieldWorkersProgression& progression,
                parameters::GlobalParameters& parameters);
    virtual ~WorkerModel() = default;

    core::values::ActionValue<int> Level;
    core::values::ActionValue<int> CountWorkers;

    /// One more worker, saved; ignored at `MaxAmount`. False when ignored.
    bool Hire();
    /// One training level more, saved. No upper bound: callers stop at `MaxLevel`.
    void Upgrade();
    /// Every field of the record to 1 (the state after a prestige reset), saved.
    void Wipe();

    int GetAmount() { return AmountOf(*Record()); }
    int Amount() { return GetAmount(); }
    int GetMaxAmount() const { return MaxAmount; }
    int MaxLevel() const { return _progression.MaxLevel(); }
    /// The next worker's price, by the number hired already.
    Toll GetHireCost();
    /// The next training level's price.
    Toll GetUpgradeCost();
    /// What one action pays now: doubled while income is multiplied.
    Toll GetIncome();
    /// Seconds one action takes at the present training level.
    double WorkSpeed();

protected:
    virtual int& AmountOf(WorkersData& data) const = 0;
    virtual int& LevelOf(WorkersData& data) const = 0;
    /// Reads the record into the two values; the kinds call it once built.
    void Load();

private:
    std::shared_ptr<WorkersData> Record();
    void Save(const std::shared_ptr<WorkersData>& data);
    const core::resources::IResourceConfig* Resource() const;

    core::storage::IDataStorageService& _dataStorageService;
    const FieldWorkersProgression& _progression;
    parameters::IncomeMultiplication& _incomeMultiplicationGlobalParameter;
};

/// Planters replant harvested places.
class PlanterModel final : public WorkerModel {
public:
    PlanterModel(core::storage::IDataStorageService& storage, const FieldWorkersProgression& progression,
                 parameters::GlobalParameters& parameters)
        : WorkerModel(storage, progression, parameters) {
        Load();
    }

protected:
    int& AmountOf(WorkersData& data) const override { return data.AmountPlanters; }
    int& LevelOf(WorkersData& data) const override { return data.PlantersLevel; }
};

/// Gatherers harvest grown bushes and carry the packs to the plot's warehouse.
class GathererModel final : public WorkerModel {
public:
    GathererModel(core::storage::IDataStorageService& storage, const FieldWorkersProgression& progression,
                  parameters::GlobalParameters& parameters)
        : WorkerModel(storage, progression, parameters) {
        Load();
    }

protected:
    int& AmountOf(WorkersData& data) const override { return data.AmountGatherers; }
    int& LevelOf(WorkersData& data) const override { return data.GatherersLevel; }
};

/// Both kinds of worker, and what else must happen when the prestige reset puts them back.
class FieldsWorkersModel {
public:
    ENGINE_INJECT(FieldsWorkersModel(engine::Named<"planter", const FieldWorkersProgression&> planters,
                                     engine::Named<"gatherer", const FieldWorkersProgression&> gatherers,
                                     core::storage::IDataStorageService& storage,
                                     parameters::GlobalParameters& parameters));

    PlanterModel Planters;
    GathererModel Gatherer;

    void AddWipeAction(std::function<void()> action) { _actions.push_back(std::move(action)); }
    /// Both kinds to one worker at level 1, then the added actions in order.
    void WipeData();

private:
    std::vector<std::function<void()>> _actions;
};

}  // namespace game::vineyard
