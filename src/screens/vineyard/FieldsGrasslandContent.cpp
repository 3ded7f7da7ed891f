/*
 * Paints the plot elements from the model's count of opened plots. Enabling the tab or the
 * service's refresh event runs the full rebuild, which renews the click listeners, wallet
 * conditions, prices and states; the lighter update event only rewrites the figures. A tap goes
 * from the element's listener to `OnBought`, which pays and opens the plot, and its true result
 * makes the element mark itself bought and offer its neighbour. An element's position in
 * `_elements` is its plot index.
 */
#include "screens/vineyard/FieldsGrasslandContent.h"

#include <sstream>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "game/vineyard/FieldContext.h"

namespace screens::vineyard {

namespace {}  // namespace

void FieldsGrasslandContent::Describe(engine::Fields& f) { f("_elements", _elements); }

void FieldsGrasslandContent::Inject(engine::Container& container) {
    _grasslandService = &container.Resolve<game::vineyard::FieldGrasslandService>();
    _model = &container.Resolve<game::vineyard::FieldGrasslandModel>();
    _logicFactory = &container.Resolve<game::conditions::UnitLogicFactory>();
    _playerResources = &container.Resolve<game::wallet::PlayerResourcesModel>();
    const auto* format = container.TryResolve<core::formatting::DoubleExtensions>();
    _format = format ? format : &_ownFormat;
    _diagnostics = container.TryResolve<engine::Diagnostics>();
}

void FieldsGrasslandContent::Awake() {
    Layout::Awake();
    // Links each element to the one after it, the last to null, so that `SetBought` can put the
    // next plot on sale.
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        if (_elements[i]) {
            _elements[i]->SetDepend(i + 1 < _elements.size() ? _elements[i + 1].Get() : nullptr);
        }
    }
    if (_grasslandService) {
        _grasslandService->OnUpdateFields.Subscribe(*this, [this] { UpdateGrasslandElement(); });
        _grasslandService->OnRefresh.Subscribe(*this, [this] { InitGrasslandElements(); });
    }
}

void FieldsGrasslandContent::OnEnable() { InitGrasslandElements(); }

void FieldsGrasslandContent::OnDestroy() {
    ReleaseConditions();
    Layout::OnDestroy();
}

void FieldsGrasslandContent::ReleaseConditions() {
    for (const auto& condition : _conditions) {
        condition->Dispose();
    }
    _conditions.clear();
}

void FieldsGrasslandContent::InitGrasslandElements() {
    if (!_model || !_logicFactory) {
        return;
    }
    // `Subscribe` adds a listener, so the earlier one has to go first; left in place, one tap
    // would run `OnBought` again for each past rebuild.
    for (const auto& element : _elements) {
        if (element) {
            element->Unsubscribe();
        }
    }
    ReleaseConditions();
    const int opened = _model->GetOpenedFields();
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        GrasslandElement* element = _elements[i].Get();
        if (!element) {
            continue;
        }
        const int index = static_cast<int>(i);
        const double cost = _model->GetCostFor(index);
        auto condition = std::make_shared<core::conditions::SequenceLogic>();
        condition->Add(_logicFactory->CreateCheckerResource(Soft, cost));
        // Subscribed ahead of the check below, so that its first result can already reach the
        // button.
        condition->OnChangeAvailable.Subscribe(*this,
                                               [element](bool available) { element->SetInteractable(available); });
        condition->Check(true);
        _conditions.push_back(condition);
        element->SetCost(cost == 0 ? std::string("Free") : _format->FormatBigNum(cost, 1));
        element->SetFieldName(std::to_string(index + 1));
        if (index < opened) {
            element->SetBought();
        } else {
            // The zero-based index equals the displayed number of the plot before: index 3 is
            // titled "4" and its hint names plot 3.
            element->Subscribe([this] { return OnBought(); }).SetBuyPrevious(index);
        }
    }
    UpdateGrasslandElement();
    // Has to follow the loop: marking index 2 bought already offered index 3, but the loop then
    // gave index 3 its hint back. With 3 opened of 6, indexes 0 to 2 are bought, 3 gets its
    // button, 4 and 5 keep their hints; with 6 opened nothing is left to offer.
    if (opened >= 0 && opened < static_cast<int>(_elements.size()) && _elements[static_cast<std::size_t>(opened)]) {
        _elements[static_cast<std::size_t>(opened)]->SetReadyToBuy();
    }
}

void FieldsGrasslandContent::UpdateGrasslandElement() {
    // A hidden tab is skipped; `OnEnable` rebuilds it and fills the figures when it is shown.
    if (!_model || !_grasslandService || !Object().ActiveInHierarchy()) {
        return;
    }
    const int opened = _model->GetOpenedFields();
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        GrasslandElement* element = _elements[i].Get();
        if (!element) {
            continue;
        }
        const int index = static_cast<int>(i);
        if (index >= opened) {
            element->SetGrowTime("---");
            element->SetBushesCount("---");
            element->SetSeedingCount("---");
            continue;
        }
        if (index >= _grasslandService->PlotCount()) {
            continue;
        }
        const auto fields = _grasslandService->GetFieldsByIndex(index);
        if (!fields.first && !fields.second) {
            continue;
        }
        int grown = 0;
        int total = 0;
        int seedlings = 0;
        // Either half of the pair may be null and then adds nothing; 12 of 20 and 7 of 20 give
        // "19/40".
        for (const game::vineyard::FieldContext* field : {fields.first, fields.second}) {
            if (field) {
                grown += field->GetGrowthBushes();
                total += field->TotalBushes();
                seedlings += field->GetSeedlings();
            }
        }
        element->SetBushesCount(std::to_string(grown) + "/" + std::to_string(total));
        element->SetSeedingCount(std::to_string(seedlings));
        element->SetGrowTime(_format->FormatGeneral(_grasslandService->GrowTime()) + "s");
    }
}

bool FieldsGrasslandContent::OnBought() {
    if (!_model || !_grasslandService || !_playerResources) {
        return false;
    }
    const int opened = _model->GetOpenedFields();
    // The plot bought is the model's next one, whichever element was tapped. The bound is tested
    // first, so with no element left the wallet is not charged.
    if (opened >= static_cast<int>(_elements.size()) ||
        !_playerResources->Substract(Soft, _model->GetCostFor(opened), "fields", "buy-field")) {
        return false;
    }
    if (_diagnostics) {
        _diagnostics->Log(Object().Name() + "  bought");
    }
    _grasslandService->OpenNewField();
    UpdateGrasslandElement();
    return true;
}

}  // namespace screens::vineyard
