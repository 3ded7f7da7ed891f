/*
 * Repeats a button's click while it is held. Pointer events set or clear the held state, and
 * `Update` adds up the time and invokes the button in batches whose size comes from the
 * configuration.
 */
#include "core/widgets/SpamBuyButton.h"

#include <cmath>
#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace core::widgets {

double SpamButtonConfig::MinimalDelay() const {
    if (SpamLevels.empty()) {
        throw std::logic_error("the held button's configuration " + Path() + " has no level");
    }
    return SpamLevels.front().DelayFromStart;
}

float SpamButtonConfig::GetLevelFor(float timer) const {
    float multiply = 1;
    // Levels must be sorted by rising delay, since the search stops at the first one not yet
    // passed. With delays 0.5 and 2 and multipliers 1 and 3, a timer of 2.5 gives 3, but exactly 2
    // still gives 1.
    for (const SpamLevel& level : SpamLevels) {
        if (!(level.DelayFromStart < timer)) {
            break;
        }
        multiply = level.ClickMultiply;
    }
    return multiply;
}

void SpamBuyButton::Awake() { Listen(); }

void SpamBuyButton::Listen() {
    if (engine::ui::Button* button = _button ? _button->Button() : nullptr) {
        // Both `Awake` and `SetConfig` come here, and without dropping the old subscriptions each
        // event would be handled twice.
        button->OnDown.Unsubscribe(*this);
        button->OnUp.Unsubscribe(*this);
        button->OnExit.Unsubscribe(*this);
        button->OnDown.Subscribe(*this, [this](const engine::ui::PointerData&) { OnPointerDown(); });
        button->OnExit.Subscribe(*this, [this](const engine::ui::PointerData&) { Release(); });
        button->OnUp.Subscribe(*this, [this](const engine::ui::PointerData&) { OnPointerUp(); });
    }
}

void SpamBuyButton::Update() {
    if (!_config || !_button) {
        return;
    }
    const auto dt = static_cast<float>(Object().GetScene().Services().time.Delta());
    if (_isDown) {
        _timer += dt;
    }
    // The interval also runs while the button is up, so the first batch waits only for the hold
    // delay.
    _timerDelay += dt;
    if (!(_timerDelay > _config->ClickInterval) || !(_config->MinimalDelay() < _timer)) {
        return;
    }
    const float clicks = _config->GetLevelFor(_timer);
    engine::Ref<SpamBuyButton> self(this);
    // A fractional multiplier rounds up: 2.5 gives three clicks.
    for (int i = 0; static_cast<float>(i) < clicks; ++i) {
        for (const auto& condition : _button->InvokableList) {
            // Each click may change what the conditions depend on, so they are checked again
            // before the next. A failed one returns without resetting the interval, and the next
            // frame tries again.
            condition->Check(false);
            if (!condition->IsAvailable()) {
                return;
            }
        }
        _button->TryInvoke();
        // The click may destroy this component or its button, so both are tested before members
        // are used again.
        if (!self || !_button) {
            return;
        }
    }
    _timerDelay = 0;
}

}  // namespace core::widgets
