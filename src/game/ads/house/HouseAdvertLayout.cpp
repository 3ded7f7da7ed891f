/*
 * Writes the advert's countdown and closing texts, and does nothing when the template binds no
 * countdown text.
 */
#include "game/ads/house/HouseAdvertLayout.h"

namespace game::ads::house {

void HouseAdvertLayout::SetCountdown(int seconds, bool rewarded) {
    if (_countdown) {
        // With 3 seconds left this reads "Reward in 3" or "Closes in 3".
        _countdown->SetText((rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds));
    }
}

void HouseAdvertLayout::ShowFinished(bool rewarded) {
    if (_countdown) {
        _countdown->SetText(rewarded ? "Reward earned!" : "Thanks for watching");
    }
}

void HouseAdvertLayout::Describe(engine::Fields& f) {
    f("_countdown", _countdown);
    f("_closeButton", _closeButton);
}

}  // namespace game::ads::house
