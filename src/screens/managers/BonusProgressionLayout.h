#pragma once

#include "core/formatting/BoundFormat.h"
#include "core/layouts/Layout.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/managers/IUpgradableModel.h"
#include "game/managers/ManagerConfig.h"

namespace screens::managers {

/// One bonus of a manager in the upgrade window: its name, its value now and its value at the next level. The next
/// value is rounded to a whole number (halves to even); the present one is shown as it is.
class BonusProgressionLayout : public core::layouts::Layout {
public:
    void Initialize(game::managers::IUpgradableModel& model, const game::managers::DrawableProgressionValue& value);

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override { _format = &core::formatting::BoundFormat(container); }

private:
    void Refresh();

    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Text> _currentValueText;
    engine::Ref<engine::ui::Text> _nextValueText;
    game::managers::IUpgradableModel* _model = nullptr;
    const game::managers::DrawableProgressionValue* _value = nullptr;
    const core::formatting::DoubleExtensions* _format = &core::formatting::PointFormat();
};

}  // namespace screens::managers
