#pragma once

#include "core/layouts/Layout.h"
#include "core/startup/ICreator.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/assets/AssetRef.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/managers/IManagerLayout.h"
#include "screens/managers/ManagerAutoOrderSwitcher.h"
#include "screens/managers/ManagerProgressLayout.h"
#include "screens/managers/ManagerUpgradeButtonContainer.h"

namespace screens::managers {

/// The manager upgrade window's layout: who the manager is (rarity, name, portrait, section), its cards against the
/// next level, a row for each of its bonuses, the switch of automatic orders while it is hired, and its buttons.
class ManagerUpgradeLayout : public core::layouts::Layout, public IManagerLayout {
public:
    void Initialize(game::managers::IManagerModel& model, const game::managers::ManagerConfig& config,
                    DrawType drawType) override;

    core::widgets::ButtonLayout* CloseButton() const { return _closeButton.Get(); }
    ManagerUpgradeButtonContainer* Buttons() const { return _buttonContainer.Get(); }
    ManagerProgressLayout* Progress() const { return _progressLayout.Get(); }
    ManagerAutoOrderSwitcher* Switcher() const { return _switcher.Get(); }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Text> _typeText;
    engine::Ref<ManagerUpgradeButtonContainer> _buttonContainer;
    engine::Ref<engine::ui::Text> _rarityHeader;
    engine::Ref<engine::SceneObject> _rowsParent;
    engine::Ref<engine::ui::Image> _portrait;
    engine::AssetRef<const engine::SceneTemplate> _rowTemplate;
    engine::Ref<ManagerProgressLayout> _progressLayout;
    engine::Ref<ManagerAutoOrderSwitcher> _switcher;
    engine::Ref<core::widgets::ButtonLayout> _closeButton;
    core::startup::ICreator* _creator = nullptr;
};

}  // namespace screens::managers
