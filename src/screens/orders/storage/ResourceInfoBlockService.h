#pragma once

#include <map>
#include <string>

#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/ILayoutBuilderService.h"
#include "core/startup/ICoroutineRunner.h"
#include "engine/container/Container.h"
#include "engine/runtime/Owner.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/SceneTemplate.h"
#include "game/orders/ResourcePricing.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "screens/orders/layouts/StorageLayouts.h"

namespace screens::orders::storage {

/// The template of one resource row, as the storage installers hand it out.
struct ResourceRowTemplate {
    const engine::SceneTemplate* Row = nullptr;
};

/// Fills a warehouse's information panel from its summary: a row per resource held, with its amount (and its
/// capacity when the summary gives one per slot), the total, and a label while nothing is stored. Rows come from
/// the panel's own pool, one per resource, in the order resources first appear.
class BaseResourceInfoBlockService : public engine::Owner, public engine::IInitializable {
public:
    ENGINE_INJECT(BaseResourceInfoBlockService(layouts::StorageLayout& storageLayout,
                                               game::orders::IWarehouseParamsCalculator& warehouseParamsCalculator,
                                               game::wallet::ResourceConfigsContainer& resourceConfigsContainer,
                                               core::startup::ICoroutineRunner& coroutineRunner));

    void Initialize() override;

protected:
    std::string Amount(double value) const { return _format->FormatBigNum(value, 1); }

    layouts::StorageLayout& _storageLayout;
    game::orders::IWarehouseParamsCalculator& _warehouseParamsCalculator;
    game::wallet::ResourceConfigsContainer& _resourceConfigsContainer;

private:
    void Refresh();
    engine::Routine RebuildNextFrame();

    core::startup::ICoroutineRunner& _coroutineRunner;
    std::map<std::string, layouts::ResourceLayout*> _rows;
    core::formatting::DoubleExtensions _ownFormat;
    const core::formatting::DoubleExtensions* _format = &_ownFormat;
};

/// The final warehouse's panel: as its base, with the stock's worth in soft currency and how full it is.
class ResourceInfoBlockService : public BaseResourceInfoBlockService {
public:
    ENGINE_INJECT(ResourceInfoBlockService(layouts::StorageLayout& storageLayout,
                                           game::orders::IWarehouseParamsCalculator& warehouseParamsCalculator,
                                           game::wallet::ResourceConfigsContainer& resourceConfigsContainer,
                                           core::startup::ICoroutineRunner& coroutineRunner,
                                           const ResourceRowTemplate& resourceLayoutPrefab,
                                           core::layouts::ILayoutBuilderService& layoutBuilderService));

    void Initialize() override;

private:
    void ShowWorth(double worth);

    const ResourceRowTemplate& _resourceLayoutPrefab;
    core::layouts::ILayoutBuilderService& _layoutBuilderService;
};

}  // namespace screens::orders::storage
