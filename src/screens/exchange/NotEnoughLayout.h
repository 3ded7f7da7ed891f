#pragma once

#include <memory>

#include "core/layouts/Layout.h"
#include "core/widgets/ResourceRows.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/exchange/ResourcesWindowContext.h"
#include "screens/windows/CommonUIServiceContainer.h"

namespace screens::exchange {

class NotEnoughWindowFactory;

/// The exchange window's layout: the amounts the player lacks, and a buy button priced in what they cost. Buying
/// pays every price and receives every amount, then closes the window; it changes nothing when the wallet cannot
/// pay in full or could not hold what it receives. When the wallet cannot pay, the store opens over the window. With
/// no price at all the button does nothing.
class NotEnoughLayout : public core::layouts::Layout {
public:
    void Construct(game::wallet::PlayerResourcesModel& playerResourcesModel) {
        _playerResourcesModel = &playerResourcesModel;
    }
    /// Shows the offer; a successful exchange closes `window` when there is one.
    void Initialize(NotEnoughWindowFactory* window, std::shared_ptr<ResourcesWindowContext> context);
    /// True when the exchange was made.
    bool OnBuyClick();

    core::widgets::ButtonWithResources* BuyButtonLayout() const { return _buyButton.Get(); }

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;

private:
    bool CanPay() const;
    bool Fits() const;

    engine::Ref<core::widgets::ContainerResourcesLayout> _containerResourcesLayout;
    engine::Ref<core::widgets::ButtonWithResources> _buyButton;
    game::wallet::PlayerResourcesModel* _playerResourcesModel = nullptr;
    std::shared_ptr<ResourcesWindowContext> _resourcesWindowContext;
    NotEnoughWindowFactory* _notEnoughWindowFactory = nullptr;
    windows::CommonUIServiceContainer* _windowService = nullptr;
};

}  // namespace screens::exchange
