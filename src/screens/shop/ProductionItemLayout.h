#pragma once

#include <memory>
#include <string>

#include "core/conditions/SequenceLogic.h"
#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/Layout.h"
#include "core/widgets/ButtonVariants.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/prestige/PrestigeConfig.h"
#include "game/production/ProductionModel.h"
#include "game/production/buildings/UpgradeProductionModelService.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/tutorial/highlight/FocusUiObject.h"
#include "screens/shop/SceneObjectSwitcher.h"

namespace screens::shop {

/// One production building in the shop: its picture, name and short description, and a state of three. A locked
/// building names the prestige level that unlocks it, one for sale offers its build button with the price, a built
/// one says so. The row follows the building's record, so a purchase anywhere or the prestige wipe repaints it; the
/// build button is the tutorial's target for buying that building.
class ProductionItemLayout : public core::layouts::Layout {
public:
    static constexpr int LockedChild = 0;
    static constexpr int BuiltChild = 1;
    static constexpr int ForSaleChild = 2;
    static constexpr const char* FocusKeyPrefix = "ftue/buy_production/";

    void Initialize(std::shared_ptr<game::production::ProductionModel> model,
                    game::tutorial::FTUEContainer* ftueContainer);

    game::production::ProductionModel* Model() const { return _model.get(); }
    core::widgets::ButtonWithResource* BuildButton() const { return buildButton.Get(); }
    SceneObjectSwitcher* Switcher() const { return switcher.Get(); }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void OnDestroy() override;

private:
    void Subscribe();
    void UpdateView();
    /// The name of the prestige level whose rewards hold this building; empty when none does.
    std::string UnlockLevelName() const;

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> title;
    engine::Ref<engine::ui::Text> textFactory;
    engine::Ref<engine::ui::Text> _shortDescription;
    engine::Ref<SceneObjectSwitcher> switcher;
    engine::Ref<core::widgets::ButtonWithResource> buildButton;
    engine::Ref<game::tutorial::highlight::FocusUiObject> _focusUiObject;

    game::production::buildings::UpgradeProductionModelService* _upgradeService = nullptr;
    game::conditions::UnitLogicFactory* _unitLogicFactory = nullptr;
    const game::prestige::PrestigeMainConfig* _prestigeConfig = nullptr;
    const core::formatting::DoubleExtensions* _format = nullptr;
    core::formatting::DoubleExtensions _ownFormat;
    /// The locked text as the template gives it, with its "{0}".
    std::string _lockedTemplate;
    std::shared_ptr<game::production::ProductionModel> _model;
    std::shared_ptr<core::conditions::SequenceLogic> _sequenceLogic;
};

}  // namespace screens::shop
