#pragma once

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/parameters/Parameters.h"
#include "screens/managers/IManagerLayout.h"

namespace screens::managers {

/// The upgrade window's switch of automatic orders. For a sales manager it shows whether automatic orders run, as
/// they did when the window opened, and a tap turns them the other way; for any other manager it shows neither
/// state and ignores taps.
class ManagerAutoOrderSwitcher : public core::layouts::Layout, public IManagerLayout {
public:
    void Construct(game::parameters::AutoOrdersEnabled& autoOrdersEnabled);
    void Initialize(game::managers::IManagerModel& model, const game::managers::ManagerConfig& config,
                    DrawType drawType) override;
    void Toggle();
    bool State() const { return _state; }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void OnDestroy() override;

private:
    void Show(bool value);

    engine::Ref<core::widgets::ButtonLayout> _button;
    engine::Ref<engine::SceneObject> _onIndicator;
    engine::Ref<engine::SceneObject> _offIndicator;
    engine::Ref<engine::ui::Text> _text;
    game::parameters::AutoOrdersEnabled* _autoOrdersEnabled = nullptr;
    bool _state = false;
};

}  // namespace screens::managers
