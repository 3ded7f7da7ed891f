#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game::ads::house {

/// The full-screen house advert as its template lays it out: a countdown to the reward, a line that says when the
/// reward is earned, and a close button that is there from the first moment.
class HouseAdvertLayout : public engine::Component {
public:
    void SetCountdown(int seconds, bool rewarded);
    void ShowFinished(bool rewarded);
    engine::ui::Button* CloseButton() const { return _closeButton.Get(); }
    std::string CountdownText() const { return _countdown ? _countdown->Content() : std::string(); }

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<engine::ui::Text> _countdown;
    engine::Ref<engine::ui::Button> _closeButton;
};

}  // namespace game::ads::house
