#pragma once

#include "game/conditions/ObservingLogic.h"
#include "game/prestige/PrestigeModel.h"

namespace game::prestige {

/// True once the prestige level has reached a target: features that open at a prestige (the winery) follow it.
/// Re-checked whenever the prestige record is saved, which is how a new level is recorded.
class PrestigeTrigger : public conditions::ObservingLogic {
public:
    PrestigeTrigger(PrestigeModel& model, int targetLevel);

private:
    void Check() { SetIsAvailable(_model.GetLevel() >= _targetLevel); }

    PrestigeModel& _model;
    int _targetLevel;
};

}  // namespace game::prestige
