#pragma once

#include <string>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/managers/IManagerLayout.h"
#include "screens/managers/ManagerProgressLayout.h"
#include "screens/windows/CommonUIService.h"

namespace screens::managers {

/// A manager's name, portrait and level on a card. On a shop card a tap opens the manager's upgrade window; drawn
/// anywhere else the card takes no taps.
class ManagerCardLayout : public core::layouts::Layout, public IManagerLayout {
public:
    void Initialize(game::managers::IManagerModel& model, const game::managers::ManagerConfig& config,
                    DrawType drawType) override;
    /// Opens the upgrade window on this card's manager.
    void OpenUpgradeWindow();

    core::widgets::ButtonLayout* Button() const { return _button.Get(); }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void OnDestroy() override;

private:
    void UpdateLevel();

    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<engine::ui::Image> _portrait;
    engine::Ref<core::widgets::ButtonLayout> _button;
    windows::CommonUIService* _commonUIService = nullptr;
    game::managers::IManagerModel* _model = nullptr;
    const game::managers::ManagerConfig* _config = nullptr;
};

/// One manager's card: its progress and its face, drawn together.
class ManagerCardItemLayout : public core::layouts::Layout, public IManagerLayout {
public:
    void Initialize(game::managers::IManagerModel& model, const game::managers::ManagerConfig& config,
                    DrawType drawType) override;
    void OverrideBonus(const std::string& icon, const std::string& text);

    ManagerProgressLayout* Progress() const { return _progressLayout.Get(); }
    ManagerCardLayout* Card() const { return _cardLayout.Get(); }
    game::managers::IManagerModel* Model() const { return _model; }

    void Describe(engine::Fields& f) override;

private:
    engine::Ref<ManagerProgressLayout> _progressLayout;
    engine::Ref<ManagerCardLayout> _cardLayout;
    game::managers::IManagerModel* _model = nullptr;
};

}  // namespace screens::managers
