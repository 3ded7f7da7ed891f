/*
 * Draws the small parts of a store item: the resource plate, the header that switches between name
 * and plate, the time machine's caption and the live count. Scene references that are not set are
 * skipped. A wallet change passes through the Updated event of ResourcesCount to Counter, which
 * reads the value afresh and rewrites its label.
 */
#include "screens/store/StoreItemParts.h"

#include "engine/container/Container.h"

namespace screens::store {

void ResourcePlateLayout::UpdateView(const core::resources::IResourceConfig& resource, double value) {
    if (_valueText) {
        _valueText->SetText(_format->FormatBigNum(value, 1));
    }
    if (_iconImg) {
        _iconImg->SetSprite(resource.GetSprite());
    }
}

void ResourcePlateLayout::Describe(engine::Fields& f) {
    f("valueText", _valueText);
    f("iconImg", _iconImg);
}

void ResourcePlateLayout::Inject(engine::Container& container) {
    // _format already points at the plate's own formatter, so UpdateView also works before
    // injection or without a shared one.
    if (const auto* format = container.TryResolve<core::formatting::DoubleExtensions>()) {
        _format = format;
    }
}

// Switches both parts together, so the name and the plate never show at once.
void StoreItemHeaderLayout::SetMode(bool showHeader) {
    if (_headerLabel) {
        _headerLabel->Object().SetActive(showHeader);
    }
    if (_withResourcePlateLayout) {
        _withResourcePlateLayout->SetSceneObjectActive(!showHeader);
    }
}

void StoreItemHeaderLayout::UpdateHeaderView(const std::string& text) {
    SetMode(true);
    if (_headerLabel) {
        _headerLabel->SetText(text);
    }
}

void StoreItemHeaderLayout::UpdateResourcePlateView(const core::resources::IResourceConfig& resource, double value) {
    SetMode(false);
    if (_withResourcePlateLayout) {
        _withResourcePlateLayout->UpdateView(resource, value);
    }
}

void StoreItemHeaderLayout::Describe(engine::Fields& f) {
    f("headerLabel", _headerLabel);
    f("withResourcePlateLayout", _withResourcePlateLayout);
}

void ResourceTextItemLayout::Initialize(const game::store::TimeMachineProductConfig& product) {
    if (_label) {
        _label->SetText(product.ResourceLayoutText());
    }
}

void Counter::Initialize(core::ICountable& countable) {
    // Leaving the old source first means that only the new one redraws the label. The source is
    // kept by address and must outlive its use here.
    if (_countable != nullptr) {
        _countable->Updated().Unsubscribe(*this);
    }
    _countable = &countable;
    SetSceneObjectActive(true);
    _countable->Updated().Subscribe(*this, [this] { Show(); });
    Show();
}

void Counter::Show() {
    if (_label && _countable != nullptr) {
        _label->SetText("x" + std::to_string(_countable->GetIntValue()));
    }
}

void ResourcesCount::Initialize() {
    // The slot data is ignored, because listeners call GetIntValue for the current amount.
    _wallet.GetObservable(_resource).Observable().SlotChange().Subscribe(
        *this, [this](const game::warehouses::IReadOnlySlotData&) { _updated.Raise(); });
}

// The cast drops any fraction, so 2.9 would count as 2.
int ResourcesCount::GetIntValue() const { return static_cast<int>(_wallet.GetSlotData(_resource).Value()); }

}  // namespace screens::store
