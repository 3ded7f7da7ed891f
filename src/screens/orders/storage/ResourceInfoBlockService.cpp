/*
 * Keeps a storage panel in step with a warehouse summary by showing the current values once and
 * then following their update events. A change in the amounts runs a full refresh that reuses the
 * row already assigned to a resource and takes a new one for a resource not met before. The
 * derived service runs the base setup first, then adds worth and fullness in the same way.
 */
#include "screens/orders/storage/ResourceInfoBlockService.h"

namespace screens::orders::storage {

namespace {

constexpr const char* Soft = "resources/soft";

}  // namespace

BaseResourceInfoBlockService::BaseResourceInfoBlockService(
    layouts::StorageLayout& storageLayout, game::orders::IWarehouseParamsCalculator& warehouseParamsCalculator,
    game::wallet::ResourceConfigsContainer& resourceConfigsContainer, core::startup::ICoroutineRunner& coroutineRunner)
    : _storageLayout(storageLayout),
      _warehouseParamsCalculator(warehouseParamsCalculator),
      _resourceConfigsContainer(resourceConfigsContainer),
      _coroutineRunner(coroutineRunner) {}

void BaseResourceInfoBlockService::Initialize() {
    core::values::ActionValue<double>& total = _warehouseParamsCalculator.AllCountResource();
    // The present value is shown by hand, and the subscription takes care of the later ones.
    _storageLayout.SetResourceCount(total.Value());
    total.OnUpdate.Subscribe(*this, [this](const double& count) { _storageLayout.SetResourceCount(count); });
    _warehouseParamsCalculator.AllResourcesInWarehouse().OnUpdate.Subscribe(
        *this, [this](const game::orders::IWarehouseParamsCalculator::Amounts&) { Refresh(); });
    Refresh();
}

void BaseResourceInfoBlockService::Refresh() {
    layouts::StorageRootLayout* root = _storageLayout.StorageRootLayout.Get();
    // Without a root there is nowhere to put rows; nothing is recorded, so a later update starts
    // afresh.
    if (root == nullptr) {
        return;
    }
    const auto& amounts = _warehouseParamsCalculator.AllResourcesInWarehouse().Value();
    const auto& capacities = _warehouseParamsCalculator.AllCapacityInWarehouse().Value();
    bool anything = false;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        const core::storage::Resource& entry = amounts[i];
        auto found = _rows.find(entry.Id);
        if (found == _rows.end()) {
            // The map remembers the row under the resource's id and does not own it. A fresh row
            // also gets a layout rebuild on the next frame, besides the one at the end of this
            // refresh.
            found = _rows.emplace(entry.Id, &root->GetResourceLayout()).first;
            _coroutineRunner.StartCoroutine(*this, RebuildNextFrame());
        }
        layouts::ResourceLayout& row = *found->second;
        row.SetIcon(_resourceConfigsContainer.Resource(entry.Id).GetSprite());
        std::string text = Amount(entry.Value);
        // Capacities are paired with amounts by index, which holds only for lists of equal length.
        // With three amounts and no capacities the rows show the amounts alone; with three of
        // each, row 1 reads amount 1, a slash and capacity 1.
        if (capacities.size() == amounts.size()) {
            text += "/" + Amount(capacities[i].Value);
        }
        row.SetText(std::move(text));
        // A row below one whole unit is hidden but stays in the map, so it returns in its old
        // place: 0.4 hides it, 1 shows it.
        row.SetSceneObjectActive(entry.Value >= 1);
        anything = anything || entry.Value > 0;
    }
    root->ForceRebuild();
    root->ShowLabel(!anything);
}

engine::Routine BaseResourceInfoBlockService::RebuildNextFrame() {
    co_await engine::NextFrame();
    // Looked up again after the wait, because the root may have gone in the meantime.
    if (layouts::StorageRootLayout* root = _storageLayout.StorageRootLayout.Get()) {
        root->ForceRebuild();
    }
}

ResourceInfoBlockService::ResourceInfoBlockService(layouts::StorageLayout& storageLayout,
                                                   game::orders::IWarehouseParamsCalculator& warehouseParamsCalculator,
                                                   game::wallet::ResourceConfigsContainer& resourceConfigsContainer,
                                                   core::startup::ICoroutineRunner& coroutineRunner,
                                                   const ResourceRowTemplate& resourceLayoutPrefab,
                                                   core::layouts::ILayoutBuilderService& layoutBuilderService)
    : BaseResourceInfoBlockService(storageLayout, warehouseParamsCalculator, resourceConfigsContainer, coroutineRunner),
      _resourceLayoutPrefab(resourceLayoutPrefab),
      _layoutBuilderService(layoutBuilderService) {}

void ResourceInfoBlockService::Initialize() {
    BaseResourceInfoBlockService::Initialize();
    core::values::ActionValue<double>& worth = _warehouseParamsCalculator.EstimatedCost();
    ShowWorth(worth.Value());
    worth.OnUpdate.Subscribe(*this, [this](const double& value) { ShowWorth(value); });
    core::values::ActionValue<float>& fullness = _warehouseParamsCalculator.PercentCapacity();
    // The summary gives a fraction and the panel takes a percentage: 0.25 is shown as 25.
    _storageLayout.SetCapacity(fullness.Value() * 100);
    fullness.OnUpdate.Subscribe(*this, [this](const float& value) { _storageLayout.SetCapacity(value * 100); });
}

void ResourceInfoBlockService::ShowWorth(double worth) {
    if (layouts::ResourceLayout* row = _storageLayout.ResourceLayout.Get()) {
        row->SetIcon(_resourceConfigsContainer.Resource(Soft).GetSprite());
        row->SetText(Amount(worth));
    }
}

}  // namespace screens::orders::storage
