/*
 * Ties a two-state switch to the automatic orders parameter. Injection fetches the parameter and
 * blanks both indicators; Initialize then brings the switch to life for a sales manager only. Taps
 * write to the parameter, and its updates redraw the indicators.
 */
#include "screens/managers/ManagerAutoOrderSwitcher.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "game/parameters/GlobalParameters.h"

namespace screens::managers {

void ManagerAutoOrderSwitcher::Describe(engine::Fields& f) {
    f("_button", _button);
    f("_onIndicator", _onIndicator);
    f("_offIndicator", _offIndicator);
    f("_text", _text);
}

void ManagerAutoOrderSwitcher::Inject(engine::Container& container) {
    Construct(
        container.Resolve<game::parameters::GlobalParameters>().GetParameter<game::parameters::AutoOrdersEnabled>());
}

// Must run before Initialize, which gives up without the parameter. With both indicators off, a
// manager of another section is left with the text alone.
void ManagerAutoOrderSwitcher::Construct(game::parameters::AutoOrdersEnabled& autoOrdersEnabled) {
    _autoOrdersEnabled = &autoOrdersEnabled;
    if (_text) {
        _text->Object().SetActive(true);
    }
    if (_onIndicator) {
        _onIndicator->SetActive(false);
    }
    if (_offIndicator) {
        _offIndicator->SetActive(false);
    }
}

void ManagerAutoOrderSwitcher::Initialize(game::managers::IManagerModel&, const game::managers::ManagerConfig& config,
                                          DrawType) {
    if (config.Metadata().Type != game::managers::SectionType::Sale || !_autoOrdersEnabled) {
        return;
    }
    // Unsubscribing first keeps a second Initialize from doubling the update handler.
    Show(_autoOrdersEnabled->GetValue());
    // The switch follows the parameter while shown: an upgrade to the level that starts automatic orders turns it on.
    _autoOrdersEnabled->Updated().Unsubscribe(*this);
    _autoOrdersEnabled->Updated().Subscribe(*this, [this] { Show(_autoOrdersEnabled->GetValue()); });
    if (_button) {
        _button->AddOnClickListener(*this, [this] { Toggle(); });
    }
}

// Exactly one indicator is on afterwards, and _state matches it for the next toggle.
void ManagerAutoOrderSwitcher::Show(bool value) {
    _state = value;
    if (_text) {
        _text->Object().SetActive(true);
    }
    if (_onIndicator) {
        _onIndicator->SetActive(value);
    }
    if (_offIndicator) {
        _offIndicator->SetActive(!value);
    }
}

void ManagerAutoOrderSwitcher::Toggle() {
    // Show flips _state, and the flipped value is then written: from false, the switch shows on
    // and the parameter is set to true.
    Show(!_state);
    if (_autoOrdersEnabled) {
        _autoOrdersEnabled->SetValue(_state);
    }
}

void ManagerAutoOrderSwitcher::OnDestroy() {
    if (_button) {
        _button->RemoveAllListeners();
    }
    Layout::OnDestroy();
}

}  // namespace screens::managers
