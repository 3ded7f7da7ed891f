#include "game/prestige/PrestigeTrigger.h"

namespace game::prestige {

PrestigeTrigger::PrestigeTrigger(PrestigeModel& model, int targetLevel) : _model(model), _targetLevel(targetLevel) {
    _model.AddListener(*this, [this](const std::shared_ptr<PrestigeData>&) { Check(); });
}

}  // namespace game::prestige
