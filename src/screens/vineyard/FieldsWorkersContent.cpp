/*
 * Drives four rows from one table that pairs each layout with its worker model, its kind of
 * purchase and the service method that makes it. `Awake` connects the taps and the models' count
 * and level events; each such event runs `Refresh`, which replaces the purchase conditions and
 * repaints all rows. A tap calls the service, then renews the conditions and repaints its own row.
 */
#include "screens/vineyard/FieldsWorkersContent.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"

namespace screens::vineyard {

using game::vineyard::FieldsWorkersService;

void FieldsWorkersContent::Describe(engine::Fields& f) {
    f("_gatherTrain", _gatherTrain);
    f("_gatherHire", _gatherHire);
    f("_planterTrain", _planterTrain);
    f("_planterHire", _planterHire);
}

void FieldsWorkersContent::Inject(engine::Container& container) {
    _service = &container.Resolve<FieldsWorkersService>();
    _logicFactory = &container.Resolve<game::conditions::UnitLogicFactory>();
    const auto* format = container.TryResolve<core::formatting::DoubleExtensions>();
    _format = format ? format : &_ownFormat;
}

// Needs a resolved `_service`. The pointers aim at this tab's members and the service's model, so
// a copied row stays usable after the returned vector is gone.
std::vector<FieldsWorkersContent::Row> FieldsWorkersContent::Rows() {
    game::vineyard::FieldsWorkersModel& model = _service->Model();
    return {
        {&_planterHire, &model.Planters, true, &FieldsWorkersService::HirePlanter},
        {&_gatherHire, &model.Gatherer, true, &FieldsWorkersService::HireGatherer},
        {&_planterTrain, &model.Planters, false, &FieldsWorkersService::TrainPlanter},
        {&_gatherTrain, &model.Gatherer, false, &FieldsWorkersService::TrainGatherer},
    };
}

void FieldsWorkersContent::Awake() {
    Layout::Awake();
    if (!_service || !_logicFactory) {
        return;
    }
    for (const Row& row : Rows()) {
        // Captures the row by value, since the vector it comes from ends with the loop.
        row.layout->AddOnClickListener(*this, [this, row] { OnClick(row); });
    }
    game::vineyard::FieldsWorkersModel& model = _service->Model();
    for (game::vineyard::WorkerModel* kind : {static_cast<game::vineyard::WorkerModel*>(&model.Planters),
                                              static_cast<game::vineyard::WorkerModel*>(&model.Gatherer)}) {
        kind->Level.OnUpdate.Subscribe(*this, [this](int) { Refresh(); });
        kind->CountWorkers.OnUpdate.Subscribe(*this, [this](int) { Refresh(); });
    }
    Refresh();
}

void FieldsWorkersContent::OnDestroy() {
    ReleaseConditions();
    Layout::OnDestroy();
}

void FieldsWorkersContent::ReleaseConditions() {
    for (const auto& checker : _checkers) {
        checker->Dispose();
    }
    _checkers.clear();
}

// Old conditions are disposed and new ones made because each is built from the price read here:
// after a hire, the old one would still test the former cost.
void FieldsWorkersContent::SubscribeToLogic() {
    ReleaseConditions();
    for (const Row& row : Rows()) {
        game::vineyard::WorkerModel& kind = *row.model;
        const game::vineyard::Toll price = row.hire ? kind.GetHireCost() : kind.GetUpgradeCost();
        auto checker = std::make_shared<core::conditions::SequenceLogic>();
        checker->Add(row.hire ? _logicFactory->CreateChekerMaxLevel(kind.Amount(), kind.GetMaxAmount())
                              : _logicFactory->CreateChekerMaxLevel(kind.Level, kind.MaxLevel()));
        // A price without a resource adds no wallet test, leaving the cap alone to decide.
        if (price.Resource) {
            checker->Add(_logicFactory->CreateCheckerResource(*price.Resource, price.Value));
        }
        WorkerLayout* layout = row.layout;
        checker->OnChangeAvailable.Subscribe(*this, [layout](bool available) { layout->SetInteractable(available); });
        _checkers.push_back(checker);
    }
    for (const auto& checker : _checkers) {
        checker->Check(true);
    }
}

void FieldsWorkersContent::Refresh() {
    if (!_service || !_logicFactory) {
        return;
    }
    SubscribeToLogic();
    for (const Row& row : Rows()) {
        row.layout->SetNewData(*row.model, *_format);
    }
}

// The service's result is not used: the row is repainted whether or not the purchase went through.
void FieldsWorkersContent::OnClick(const Row& row) {
    (_service->*row.buy)();
    SubscribeToLogic();
    row.layout->SetNewData(*row.model, *_format);
}

}  // namespace screens::vineyard
