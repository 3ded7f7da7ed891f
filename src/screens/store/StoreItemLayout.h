#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/conditions/SequenceLogic.h"
#include "core/formatting/DoubleExtensions.h"
#include "core/layouts/Layout.h"
#include "core/startup/ICreator.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/parameters/GlobalParameters.h"
#include "game/production/ProductionModelsContainer.h"
#include "game/store/HourlyIncomeCalculator.h"
#include "game/store/Products.h"
#include "game/store/payments/PaymentMethods.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/store/PurchaseButtonLayout.h"
#include "screens/store/StoreItemParts.h"

namespace screens::store {

/// One offer of the store. The kind of the offer's first product chooses the item's look and its payment: a chest
/// (locked, free after an advert, or priced), a time machine that is bought as an item and then used, free gems,
/// any other priced offer, or "Soon" for an offer that cannot be paid. The item lives as long as the store and
/// follows the wallet, the counters and the press by itself; every processed payment is reported to the callback.
class StoreItemLayout : public core::layouts::Layout {
public:
    using Callback = std::function<void(const game::store::payments::PaymentData&)>;

    void Initialize(const game::store::OfferConfig& offer, int effectIndex, Callback callback);
    /// Puts the tutorial's focus target, keyed by the offer's id, on the item's purchase button.
    void AddUiFocus(const std::string& offerId, game::tutorial::FTUEContainer* ftueContainer);
    /// Has the payment look again at whether the offer would still give anything (the grey of a boost that would
    /// not); done each time the item shows.
    void Refresh();

    const game::store::OfferConfig* Offer() const { return _offer; }
    PurchaseButtonLayout* PurchaseButton() const { return _purchaseButton.Get(); }
    game::store::payments::IPaymentMethod* Payment() const { return _payment.get(); }
    engine::Event<bool, game::store::payments::IPaymentMethod*> OnPaymentProcessed;

    void Describe(engine::Fields& f) override;
    void Inject(engine::Container& container) override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override;

private:
    class CardChoice;

    void ShowLocked();
    void ShowFreeLootbox(const game::store::LootBoxProductConfig& product);
    void ShowPricedLootbox(const game::store::ResourceOfferConfig& offer,
                           const game::store::LootBoxProductConfig& product);
    void ShowFreeResource(const game::store::ResourceProductConfig& product);
    /// The offer's price on the button, the icon, and the caption over it.
    void ShowPriced(const game::store::ResourceOfferConfig& offer, const std::string& sprite,
                    const std::string& caption);
    /// The same for an amount of a resource: the resource's plate over the icon, or the caption for a product that
    /// names no resource.
    void ShowPriced(const game::store::ResourceOfferConfig& offer, const game::store::ResourceProductConfig& product,
                    const std::string& caption);
    void ShowTimeMachine(const game::store::ResourceOfferConfig& offer,
                         const game::store::TimeMachineProductConfig& product);
    void RefreshTimeMachineButton(bool holdsItem);
    void RefreshIncomePlate();
    void SetIcon(const std::string& sprite);
    void Bind(std::shared_ptr<ITextModel> text, std::shared_ptr<game::store::payments::IPaymentMethod> payment);

    engine::Ref<PurchaseButtonLayout> _purchaseButton;
    engine::Ref<Counter> _counter;
    engine::Ref<ResourceTextItemLayout> _resourceTextItemLayout;
    engine::Ref<StoreItemHeaderLayout> _headerLayout;
    engine::Ref<engine::ui::Image> _iconImg;
    engine::Ref<engine::ui::RectTransform> _effects;

    game::store::payments::PaymentMethods* _paymentMethods = nullptr;
    game::wallet::PlayerResourcesModel* _wallet = nullptr;
    game::conditions::UnitLogicFactory* _conditions = nullptr;
    game::parameters::GlobalParameters* _parameters = nullptr;
    core::startup::ICreator* _creator = nullptr;
    game::store::HourlyIncomeCalculator* _income = nullptr;
    game::production::ProductionModelsContainer* _productions = nullptr;
    const core::formatting::DoubleExtensions* _format = nullptr;
    core::formatting::DoubleExtensions _ownFormat;

    const game::store::OfferConfig* _offer = nullptr;
    Callback _callback;
    std::shared_ptr<game::store::payments::IPaymentMethod> _payment;
    std::shared_ptr<game::store::payments::PaymentMethodStrategy> _strategy;
    const game::store::TimeMachineProductConfig* _timeMachine = nullptr;
    std::shared_ptr<core::conditions::SequenceLogic> _holdsItem;
    std::unique_ptr<ResourcesCount> _itemCount;
    std::shared_ptr<game::production::ProductionModel> _press;
};

}  // namespace screens::store
