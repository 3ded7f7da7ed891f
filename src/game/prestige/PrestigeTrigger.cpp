/*
 * Keeps a condition in step with the prestige level by comparing it with a target.
 */
#include "game/prestige/PrestigeTrigger.h"

namespace game::prestige {

PrestigeTrigger::PrestigeTrigger(PrestigeModel& model, PrestigeService& service, int targetLevel)
    : _model(model), _targetLevel(targetLevel) {
    service.OnUpgradePrestige.Subscribe(*this, [this] { Check(); });
    // Covers a level reached before this trigger was created.
    Check();
}

}  // namespace game::prestige
