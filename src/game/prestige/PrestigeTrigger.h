#pragma once

#include "game/conditions/ObservingLogic.h"
#include "game/prestige/PrestigeModel.h"
#include "game/prestige/PrestigeService.h"

namespace game::prestige {

/// True once the prestige level has reached a target: features that open at a prestige (the winery) follow it.
/// Re-checked when a new level has been bought, once its buildings are unlocked and before the economy is reset.
class PrestigeTrigger : public conditions::ObservingLogic {
public:
    PrestigeTrigger(PrestigeModel& model, PrestigeService& service, int targetLevel);

private:
    void Check() { SetIsAvailable(_model.GetLevel() >= _targetLevel); }

    PrestigeModel& _model;
    int _targetLevel;
};

}  // namespace game::prestige
