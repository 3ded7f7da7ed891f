#pragma once

#include <string>

#include "core/formatting/BoundFormat.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ProgressBars.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/production/buildings/UpgradeService.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/highlight/FocusUiObject.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/managers/IManagerLayout.h"

namespace screens::managers {

/// A manager's level, how many of its cards the player holds against the next level's need, and its main bonus at
/// the present level. On a shop card a manager not yet hired whose cards are complete offers its unlock instead of
/// the bar; the unlock takes the cards. The view follows the wallet's cards and the manager's level while it lives.
/// Luigi's unlock button is the tutorial's target "ftue_luigi", wherever his card is drawn.
class ManagerProgressLayout : public core::layouts::Layout, public IManagerLayout {
public:
    static constexpr const char* LuigiName = "Luigi";
    static constexpr const char* LuigiFocusKey = "ftue_luigi";

    void Initialize(game::managers::IManagerModel& model, const game::managers::ManagerConfig& config,
                    DrawType drawType) override;
    /// Shows another bonus than the manager's own.
    void OverrideBonus(const std::string& icon, const std::string& text);
    /// Pays the cards of the unlock and hires the manager; nothing when the wallet holds too few.
    bool Unlock();

    core::widgets::ButtonLayout* UnlockButton() const { return _unlockButton.Get(); }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void FindUnlockButton();
    void UpdateView();
    void UpdateProgress(double held, double needed);

    engine::Ref<engine::ui::Text> _progressText;
    engine::Ref<engine::ui::Text> _bonusValueText;
    engine::Ref<engine::ui::Text> _levelText;
    engine::Ref<core::widgets::ProgressView> _progressView;
    engine::Ref<engine::ui::Image> _bonusImage;
    engine::Ref<engine::SceneObject> _unlockContainer;
    engine::Ref<engine::SceneObject> _progressContainer;
    std::string _enoughSprite;
    std::string _fewSprite;

    engine::Ref<core::widgets::ButtonLayout> _unlockButton;
    game::production::buildings::UpgradeService* _upgradeService = nullptr;
    game::wallet::PlayerResourcesModel* _wallet = nullptr;
    game::tutorial::FTUEContainer* _ftueContainer = nullptr;
    const core::formatting::DoubleExtensions* _format = &core::formatting::PointFormat();
    game::managers::IManagerModel* _model = nullptr;
    const game::managers::ManagerConfig* _config = nullptr;
    DrawType _drawType = DrawType::ShopItem;
};

}  // namespace screens::managers
