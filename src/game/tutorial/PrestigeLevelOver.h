#pragma once

#include "game/conditions/ObservingLogic.h"
#include "game/prestige/PrestigeModel.h"
#include "game/prestige/PrestigeService.h"

namespace game::tutorial {

/// True while the prestige level is above a target: lessons meant for a first run are skipped after a prestige.
/// Re-checked when a level is bought, once it is stored and its buildings are unlocked.
class PrestigeLevelOver : public conditions::ObservingLogic {
public:
    PrestigeLevelOver(prestige::PrestigeModel& model, prestige::PrestigeService& service, int targetLevel);

    /// Sets the value from a level given by the caller.
    void OnChangeLevel(int level) { SetIsAvailable(_targetLevel < level); }

private:
    prestige::PrestigeModel& _model;
    int _targetLevel;
};

}  // namespace game::tutorial
