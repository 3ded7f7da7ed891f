#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/conditions/SequenceLogic.h"
#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ShopLayout.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/vineyard/FieldsWorkersService.h"
#include "screens/vineyard/WorkerRows.h"

namespace screens::vineyard {

/// The workers tab of the fields window: hire and train planters, hire and train gatherers. A row can be tapped
/// while its kind is below its most and the wallet holds its price; the fields service pays and applies it. The
/// rows follow the workers' counts and levels, so the prestige reset repaints them too.
class FieldsWorkersContent : public core::layouts::Layout, public core::widgets::ITabContent {
public:
    void Show() override { SetSceneObjectActive(true); }
    void Hide() override { SetSceneObjectActive(false); }

    /// Rebuilds the four purchase conditions and fills every row.
    void Refresh();

    HireWorkerLayout& PlanterHire() { return _planterHire; }
    HireWorkerLayout& GatherHire() { return _gatherHire; }
    TrainWorkerLayout& PlanterTrain() { return _planterTrain; }
    TrainWorkerLayout& GatherTrain() { return _gatherTrain; }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    struct Row {
        WorkerLayout* layout;
        game::vineyard::WorkerModel* model;
        bool hire;
        bool (game::vineyard::FieldsWorkersService::*buy)();
    };

    std::vector<Row> Rows();
    void SubscribeToLogic();
    void ReleaseConditions();
    void OnClick(const Row& row);

    TrainWorkerLayout _gatherTrain;
    HireWorkerLayout _gatherHire;
    TrainWorkerLayout _planterTrain;
    HireWorkerLayout _planterHire;
    game::vineyard::FieldsWorkersService* _service = nullptr;
    game::conditions::UnitLogicFactory* _logicFactory = nullptr;
    const core::formatting::DoubleExtensions* _format = nullptr;
    core::formatting::DoubleExtensions _ownFormat;
    std::vector<std::shared_ptr<core::conditions::SequenceLogic>> _checkers;
};

}  // namespace screens::vineyard
