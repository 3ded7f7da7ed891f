#pragma once

#include "engine/runtime/Event.h"

namespace game::tutorial {

/// Events that the tutorial raises for the game to act on: the first scenario asks for the first field this way.
class FtueEvents {
public:
    engine::Event<> OnBuyField;
    void BuyField() { OnBuyField.Raise(); }
};

}  // namespace game::tutorial
