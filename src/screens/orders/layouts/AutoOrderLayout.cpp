/*
 * Switches a panel between a countdown look and a status look by turning its optional parts on and
 * off, and keeps the status text matched to a parameter. Both looks repaint the caption and hide
 * the delivery container and the reject button; they differ in which of the status text and the
 * time layout is active. Neither look writes the status text: that is done from Inject and from
 * the parameter's updates, so it stays current while hidden.
 */
#include "screens/orders/layouts/AutoOrderLayout.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/ui/Describe.h"
#include "game/parameters/GlobalParameters.h"

namespace screens::orders::layouts {

void AutoOrderLayout::WaitingView() {
    SetCaption();
    if (_deliveryContainer) {
        _deliveryContainer->SetSceneObjectActive(false);
    }
    if (StatusText) {
        StatusText->Object().SetActive(false);
    }
    if (_timeLayout) {
        _timeLayout->SetSceneObjectActive(true);
    }
    if (_buttonReject) {
        _buttonReject->SetActive(false);
    }
}

void AutoOrderLayout::NotUnlockedView() {
    SetCaption();
    if (_deliveryContainer) {
        _deliveryContainer->SetSceneObjectActive(false);
    }
    if (StatusText) {
        StatusText->Object().SetActive(true);
    }
    if (_timeLayout) {
        _timeLayout->SetSceneObjectActive(false);
    }
    if (_buttonReject) {
        _buttonReject->SetActive(false);
    }
}

void AutoOrderLayout::SetDeliveryBanner() { SetCaption(); }

void AutoOrderLayout::SetTime(double leftTime, double /*passTime*/) {
    if (_timeLayout) {
        _timeLayout->SetTime(leftTime);
    }
}

void AutoOrderLayout::SetCaption() {
    if (_captionBack) {
        _captionBack->SetColour(_colorBgAutoOrder);
    }
    if (_captionText) {
        _captionText->SetText(_autoOrderText);
    }
}

void AutoOrderLayout::WriteStatus() {
    // The parameter is null until Inject finds it, and until then the text keeps what it had. A
    // true value gives the prefix followed by the ON markup, a false one the prefix and the OFF
    // markup.
    if (StatusText && _autoOrdersEnabledParam != nullptr) {
        StatusText->SetText(std::string(StatusPrefix) + (_autoOrdersEnabledParam->GetValue() ? StatusON : StatusOFF));
    }
}

void AutoOrderLayout::Describe(engine::Fields& f) {
    engine::ui::DescribeColour(f, "_colorBgAutoOrder", _colorBgAutoOrder);
    f("_captionBack", _captionBack);
    f("_captionText", _captionText);
    f("StatusText", StatusText);
    f("_deliveryContainer", _deliveryContainer);
    f("_buttonReject", _buttonReject);
    f("_timeLayout", _timeLayout);
}

void AutoOrderLayout::Inject(engine::Container& container) {
    auto* parameters = container.TryResolve<game::parameters::GlobalParameters>();
    if (parameters == nullptr) {
        return;
    }
    _autoOrdersEnabledParam = &parameters->GetParameter<game::parameters::AutoOrdersEnabled>();
    // Written once before subscribing, so the text is right without waiting for the first update.
    WriteStatus();
    _autoOrdersEnabledParam->Updated().Subscribe(*this, [this] { WriteStatus(); });
}

}  // namespace screens::orders::layouts
