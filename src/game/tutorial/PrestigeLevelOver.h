#pragma once

#include "game/conditions/ObservingLogic.h"
#include "game/prestige/PrestigeModel.h"

namespace game::tutorial {

/// True while the prestige level is above a target: lessons meant for a first run are skipped after a prestige.
/// Re-checked whenever the prestige record is saved, which is how a new level is recorded.
class PrestigeLevelOver : public conditions::ObservingLogic {
public:
    PrestigeLevelOver(prestige::PrestigeModel& model, int targetLevel);

    /// Sets the value from a level given by the caller.
    void OnChangeLevel(int level) { SetIsAvailable(_targetLevel < level); }

private:
    prestige::PrestigeModel& _model;
    int _targetLevel;
};

}  // namespace game::tutorial
