/*
 * Shows one bonus at the model's current level and at the next, and redraws both on each level
 * change. The model and value are kept as pointers, so they must outlive the layout's use of them.
 */
#include "screens/managers/BonusProgressionLayout.h"

#include <cmath>

#include "engine/scene/RefField.h"
#include "screens/managers/IManagerLayout.h"

namespace screens::managers {

void BonusProgressionLayout::Describe(engine::Fields& f) {
    f("_nameText", _nameText);
    f("_currentValueText", _currentValueText);
    f("_nextValueText", _nextValueText);
}

void BonusProgressionLayout::Initialize(game::managers::IUpgradableModel& model,
                                        const game::managers::DrawableProgressionValue& value) {
    _model = &model;
    _value = &value;
    if (_nameText) {
        _nameText->SetText(value.Name + ":");
    }
    _model->OnLevelChange().Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

void BonusProgressionLayout::Refresh() {
    if (!_model || !_value) {
        return;
    }
    const int level = _model->Level();
    if (_currentValueText) {
        _currentValueText->SetText(PlainNumber(_value->Value.GetValue(level), *_format));
    }
    // At level 4 this reads the value for level 5: 12.5 is shown as 12 and 13.5 as 14, while the
    // current value keeps its fraction.
    if (_nextValueText) {
        // The default rounding mode rounds halves to the even neighbour.
        _nextValueText->SetText(PlainNumber(std::nearbyint(_value->Value.GetValue(level + 1)), *_format));
    }
}

}  // namespace screens::managers
