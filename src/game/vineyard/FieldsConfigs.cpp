/*
 * Names the configurable values of the field worker assets, tying each name to the member that
 * holds it.
 */
#include "game/vineyard/FieldsConfigs.h"

namespace game::vineyard {

void FieldWorkersProgression::Describe(engine::Fields& f) {
    f("_key", _key);
    f("_name", _name);
    f("_maxLevel", _maxLevel);
    f("_icon", _icon);
    f("_description", _description);
    f("_costComponent", _costComponent);
    f("_speedComponent", _speedComponent);
    f("_softComponent", _softComponent);
    f("_amountComponent", _amountComponent);
    f("_costValue", _costValue);
    // This name has no leading underscore although its member has one; the string, not the
    // member's name, is what the description goes by.
    f("StartLevel", _startLevel);
}

void WorkerConfig::Describe(engine::Fields& f) {
    f("MoveSpeed", MoveSpeed);
    f("LoadingValue", LoadingValue);
    f("UnloadingValue", UnloadingValue);
    f("GatherTime", GatherTime);
    f("PlantTime", PlantTime);
    f("UnloadTime", UnloadTime);
    f("StoppingDistance", StoppingDistance);
}

}  // namespace game::vineyard
