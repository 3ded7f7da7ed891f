#pragma once

#include <memory>
#include <vector>

#include "core/layouts/Layout.h"
#include "core/widgets/ButtonLayout.h"
#include "core/widgets/ResourceRows.h"
#include "engine/scene/Ref.h"
#include "game/managers/ManagerConfig.h"
#include "game/managers/ManagerModel.h"
#include "game/managers/UpgradeModel.h"
#include "game/production/buildings/UpgradeService.h"
#include "game/trading/TradingRateService.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/wallet/ResourceConfigsContainer.h"
#include "screens/exchange/ResourcesWindowContext.h"
#include "screens/windows/CommonUIService.h"

namespace screens::managers {

/// The upgrade window's two buttons. A manager not yet hired offers its unlock once the player holds its cards; a
/// hired one offers the next level for its cards and manager coins. The unlock takes the cards as the shop card's
/// does. An upgrade the wallet cannot cover takes nothing and opens the exchange window with just what is missing,
/// priced by the trading rates.
class ManagerUpgradeButtonContainer : public core::layouts::Layout {
public:
    void Initialize(const game::managers::ManagerConfig& config, game::managers::IManagerModel& model);

    /// Takes the cards and coins of the next level; when they are not all there, offers the shortfall instead.
    void Upgrade();
    bool Unlock();
    /// The exchange offer of what the next level lacks; empty lines when nothing is missing.
    std::shared_ptr<exchange::ResourcesWindowContext> ShortfallContext() const;

    core::widgets::ButtonWithResources* UpgradeButton() const { return _upgradeButton.Get(); }
    core::widgets::ButtonLayout* UnlockButton() const { return _unlockButton.Get(); }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void OnDestroy() override;

private:
    void UpdateButtons();
    void UpdateCosts();
    /// The next level's price lines: the cards, then the coins.
    std::vector<game::managers::UpgradeModel> Prices() const;
    double CardsNeeded() const;
    double CoinsNeeded() const;

    engine::Ref<core::widgets::ButtonWithResources> _upgradeButton;
    engine::Ref<core::widgets::ButtonLayout> _unlockButton;
    game::production::buildings::UpgradeService* _upgradeService = nullptr;
    game::wallet::ResourceConfigsContainer* _resources = nullptr;
    windows::CommonUIService* _commonUIService = nullptr;
    game::wallet::PlayerResourcesModel* _wallet = nullptr;
    const game::trading::TradingRateService* _tradingRates = nullptr;
    const game::managers::ManagerConfig* _config = nullptr;
    game::managers::IManagerModel* _model = nullptr;
};

}  // namespace screens::managers
