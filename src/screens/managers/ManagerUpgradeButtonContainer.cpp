/*
 * Runs the upgrade and unlock buttons of one manager: when they show, what they cost and what a
 * click does. Inject has to come before Initialize, which stores the manager, draws the buttons
 * and redraws them at each level change. The displayed costs, the price lines and the shortfall
 * take their amounts from CardsNeeded and CoinsNeeded, so what is shown and what is charged come
 * from the same figures. Upgrade either pays through the service or opens the exchange window with
 * ShortfallContext.
 */
#include "screens/managers/ManagerUpgradeButtonContainer.h"

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "engine/scene/SceneObject.h"
#include "game/wallet/ResourceIDs.h"
#include "screens/exchange/NotEnoughWindowFactory.h"

namespace screens::managers {

void ManagerUpgradeButtonContainer::Describe(engine::Fields& f) {
    f("_upgradeButton", _upgradeButton);
    f("_unlockButton", _unlockButton);
}

void ManagerUpgradeButtonContainer::Inject(engine::Container& container) {
    _upgradeService = &container.Resolve<game::production::buildings::UpgradeService>();
    _resources = &container.Resolve<game::wallet::ResourceConfigsContainer>();
    // The window service and the trading rates are optional: without the first, a short wallet
    // opens no window; without the second, the offer lists what is missing but nothing in return.
    _commonUIService = container.TryResolve<windows::CommonUIService>();
    _wallet = &container.Resolve<game::wallet::PlayerResourcesModel>();
    _tradingRates = container.TryResolve<game::trading::TradingRateService>();
}

void ManagerUpgradeButtonContainer::Initialize(const game::managers::ManagerConfig& config,
                                               game::managers::IManagerModel& model) {
    _config = &config;
    _model = &model;
    // Both pointers must be set by now, since the update methods and the amount helpers use them
    // unchecked.
    UpdateButtons();
    UpdateCosts();
    _model->OnLevelChange().Subscribe(*this, [this] {
        UpdateButtons();
        UpdateCosts();
    });
    if (_upgradeButton) {
        _upgradeButton->AddOnClickListener(*this, [this] { Upgrade(); });
    }
    if (_unlockButton) {
        _unlockButton->AddOnClickListener(*this, [this] { Unlock(); });
    }
}

// Read at the present level, so a manager at level 2 pays the value for 2 to reach the next one.
// Callers make sure that config and model are set.
double ManagerUpgradeButtonContainer::CardsNeeded() const {
    return _config->CardsAmountForUpgrade().GetValue(_model->Level());
}

double ManagerUpgradeButtonContainer::CoinsNeeded() const {
    return _config->WineCoinAmountForUpgrade().GetValue(_model->Level());
}

// The two buttons never show together, and both may be hidden. If the unlock needs 10 cards, level
// 0 with 9 cards shows neither, level 0 with 10 shows the unlock, and level 1 shows the upgrade.
void ManagerUpgradeButtonContainer::UpdateButtons() {
    const int level = _model->Level();
    if (_upgradeButton) {
        _upgradeButton->Object().SetActive(level > 0);
    }
    if (_unlockButton) {
        const auto* cards = _config->CardResourceConfig();
        const bool enough = cards && _wallet->GetSlotData(*cards).Value() >= CardsNeeded();
        _unlockButton->Object().SetActive(level == 0 && enough);
    }
}

void ManagerUpgradeButtonContainer::UpdateCosts() {
    if (!_upgradeButton) {
        return;
    }
    _upgradeButton->SetResource(game::wallet::ResourceIDs::Manager_Coin, CoinsNeeded());
    // A config without a card resource is priced in coins alone, here as in Prices.
    if (const auto* cards = _config->CardResourceConfig()) {
        _upgradeButton->SetResource(cards->GetKey(), CardsNeeded());
    }
}

std::vector<game::managers::UpgradeModel> ManagerUpgradeButtonContainer::Prices() const {
    std::vector<game::managers::UpgradeModel> prices;
    if (const auto* cards = _config->CardResourceConfig()) {
        prices.emplace_back(*cards, CardsNeeded());
    }
    prices.emplace_back(_resources->Resource(game::wallet::ResourceIDs::Manager_Coin), CoinsNeeded());
    return prices;
}

void ManagerUpgradeButtonContainer::Upgrade() {
    if (!_config || !_model) {
        return;
    }
    const std::vector<game::managers::UpgradeModel> prices = Prices();
    // These pointers lead into prices, so that vector must outlive the service calls and must not
    // grow once they are taken, or they would dangle.
    std::vector<const game::managers::IUpgradeModel*> lines;
    for (const auto& price : prices) {
        lines.push_back(&price);
    }
    if (!_upgradeService->CanUpgrade(lines)) {
        // The exchange window hides this one, whose layout then goes: nothing here is touched afterwards.
        if (_commonUIService) {
            _commonUIService->OpenWindow<exchange::NotEnoughWindowFactory>(ShortfallContext(), 0);
        }
        return;
    }
    _upgradeService->Upgrade(*_model, lines, _config->Metadata().Name);
}

std::shared_ptr<exchange::ResourcesWindowContext> ManagerUpgradeButtonContainer::ShortfallContext() const {
    auto context = std::make_shared<exchange::ResourcesWindowContext>(nullptr, 0);
    const core::resources::IResourceConfig& coin = _resources->Resource(game::wallet::ResourceIDs::Manager_Coin);
    const double coinsShort = CoinsNeeded() - _wallet->GetSlotData(coin).Value();
    if (coinsShort > 0) {
        context->AddInputResorces(coin, coinsShort);
        const game::trading::TradingRate* rate = _tradingRates ? _tradingRates->TradingRateResource(coin) : nullptr;
        // The output line needs both a rate and its received resource; without them the input line
        // stands alone.
        if (rate && rate->ReceivedResource()) {
            context->AddOutputResorces(*rate->ReceivedResource(), coinsShort * rate->Well());
        }
    }
    if (const auto* cards = _config->CardResourceConfig()) {
        const double cardsShort = CardsNeeded() - _wallet->GetSlotData(*cards).Value();
        if (cardsShort > 0) {
            context->AddInputResorces(*cards, cardsShort);
            // The rate for cards is looked up by the manager's rarity, not by the card resource as
            // it is for coins.
            const game::trading::TradingRate* rate =
                _tradingRates ? _tradingRates->TradingRateManager(_config->Metadata().Rarity) : nullptr;
            if (rate && rate->ReceivedResource()) {
                context->AddOutputResorces(*rate->ReceivedResource(), cardsShort * rate->Well());
            }
        }
    }
    return context;
}

// Charges cards only, while Upgrade also charges coins. A refusal opens no exchange window: the
// service's answer is simply returned.
bool ManagerUpgradeButtonContainer::Unlock() {
    if (!_config || !_model || !_config->CardResourceConfig()) {
        return false;
    }
    const game::managers::UpgradeModel cards(*_config->CardResourceConfig(), CardsNeeded());
    return _upgradeService->Upgrade(*_model, cards, _config->Metadata().Name);
}

void ManagerUpgradeButtonContainer::OnDestroy() {
    // The click handlers capture this object, so they come off both buttons before the base class
    // is torn down.
    if (_upgradeButton) {
        _upgradeButton->RemoveAllListeners();
    }
    if (_unlockButton) {
        _unlockButton->RemoveAllListeners();
    }
    Layout::OnDestroy();
}

}  // namespace screens::managers
