/*
 * Reads and changes the saved worker counts and levels, and turns them into prices, pay and work
 * time through the progression. A change fetches the record, alters its fields, sets the mirror
 * values and saves. No payment is taken here; that is left to the caller.
 */
#include "game/vineyard/WorkerModels.h"

namespace game::vineyard {

// The values start at 0 because AmountOf and LevelOf are pure virtual and can't be called during
// base construction; the derived constructors call Load.
WorkerModel::WorkerModel(core::storage::IDataStorageService& storage, const FieldWorkersProgression& progression,
                         parameters::GlobalParameters& parameters)
    : Level(0),
      CountWorkers(0),
      _dataStorageService(storage),
      _progression(progression),
      _incomeMultiplicationGlobalParameter(parameters.GetParameter<parameters::IncomeMultiplication>()) {}

void WorkerModel::Load() {
    auto data = Record();
    Level.SetValue(LevelOf(*data));
    CountWorkers.SetValue(AmountOf(*data));
}

std::shared_ptr<WorkersData> WorkerModel::Record() {
    auto data = _dataStorageService.GetData<WorkersData>(Key);
    // A missing record yields a fresh one, which is stored only if the caller saves it.
    return data ? data : std::make_shared<WorkersData>();
}

void WorkerModel::Save(const std::shared_ptr<WorkersData>& data) {
    _dataStorageService.SetData(Key, data, core::storage::SaveMode::Save);
}

const core::resources::IResourceConfig* WorkerModel::Resource() const {
    return _progression.CostComponent().ResourceConfig();
}

bool WorkerModel::Hire() {
    auto data = Record();
    int& amount = AmountOf(*data);
    // At 14 workers the hire goes through and makes 15; at 15 nothing is changed or saved.
    if (amount >= MaxAmount) {
        return false;
    }
    ++amount;
    CountWorkers.SetValue(amount);
    Save(data);
    return true;
}

void WorkerModel::Upgrade() {
    auto data = Record();
    int& level = LevelOf(*data);
    ++level;
    Level.SetValue(level);
    Save(data);
}

void WorkerModel::Wipe() {
    // Resets the fields of both kinds but only this model's mirrors, so WipeData calls it on both
    // models.
    auto data = Record();
    data->GatherersLevel = 1;
    data->PlantersLevel = 1;
    data->AmountGatherers = 1;
    data->AmountPlanters = 1;
    Level.SetValue(1);
    CountWorkers.SetValue(1);
    Save(data);
}

// The count before the hire is the index: with 3 hired, the fourth costs GetValue(3).
Toll WorkerModel::GetHireCost() { return Toll{Resource(), _progression.AmountComponent().GetValue(GetAmount())}; }

Toll WorkerModel::GetUpgradeCost() { return Toll{Resource(), _progression.CostComponent().GetValue(Level)}; }

Toll WorkerModel::GetIncome() {
    // A base pay of 40 becomes 80 while the multiplication is on.
    const double factor = _incomeMultiplicationGlobalParameter.GetValue() ? 2 : 1;
    return Toll{Resource(), _progression.SoftComponent().GetValue(Level) * factor};
}

double WorkerModel::WorkSpeed() { return _progression.SpeedComponent().GetValue(Level); }

FieldsWorkersModel::FieldsWorkersModel(engine::Named<"planter", const FieldWorkersProgression&> planters,
                                       engine::Named<"gatherer", const FieldWorkersProgression&> gatherers,
                                       core::storage::IDataStorageService& storage,
                                       parameters::GlobalParameters& parameters)
    : Planters(storage, planters.Get(), parameters), Gatherer(storage, gatherers.Get(), parameters) {}

void FieldsWorkersModel::WipeData() {
    Planters.Wipe();
    Gatherer.Wipe();
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        _actions[i]();
    }
}

}  // namespace game::vineyard
