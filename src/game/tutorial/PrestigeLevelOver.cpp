/*
 * Evaluates the condition once at construction and again on each upgrade event; with target 1,
 * level 1 gives false and level 2 true.
 */
#include "game/tutorial/PrestigeLevelOver.h"

namespace game::tutorial {

PrestigeLevelOver::PrestigeLevelOver(prestige::PrestigeModel& model, prestige::PrestigeService& service,
                                     int targetLevel)
    : _model(model), _targetLevel(targetLevel) {
    service.OnUpgradePrestige.Subscribe(*this, [this] { OnChangeLevel(_model.GetLevel()); });
    // The event reports only later upgrades, so a level already reached has to be read here.
    OnChangeLevel(_model.GetLevel());
}

}  // namespace game::tutorial
