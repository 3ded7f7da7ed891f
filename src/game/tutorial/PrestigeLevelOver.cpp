#include "game/tutorial/PrestigeLevelOver.h"

namespace game::tutorial {

PrestigeLevelOver::PrestigeLevelOver(prestige::PrestigeModel& model, int targetLevel)
    : _model(model), _targetLevel(targetLevel) {
    _model.AddListener(*this,
                       [this](const std::shared_ptr<prestige::PrestigeData>&) { OnChangeLevel(_model.GetLevel()); });
}

}  // namespace game::tutorial
