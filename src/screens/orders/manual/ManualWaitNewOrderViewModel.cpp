/*
 * Runs the waiting state of one order slot: the slot's cooldown events show or hide the panel and
 * feed it the seconds left. A tick stores those seconds, derives the skip price from them, and
 * hands the price to both the label and the wallet condition that switches the gem button. An
 * advert or a gem payment ends in the same Skip call on the slot given to Init.
 */
#include "screens/orders/manual/ManualWaitNewOrderViewModel.h"

#include "engine/runtime/Cast.h"
#include "game/ads/AdTypes.h"

namespace screens::orders::manual {

ManualWaitNewOrderViewModel::ManualWaitNewOrderViewModel(layouts::OrderWaitLayout& orderWaitLayout,
                                                         game::ads::CommandAdsFactory& commandAdsFactory,
                                                         game::conditions::UnitLogicFactory& unitLogicFactory,
                                                         game::wallet::PlayerResourcesModel& playerResourcesModel,
                                                         const ISkipPrice& skipConfig)
    : _commandAdsFactory(commandAdsFactory),
      _playerResourcesModel(playerResourcesModel),
      _skipConfig(skipConfig),
      _waitLayout(orderWaitLayout),
      _sequenceLogic(std::make_shared<core::conditions::SequenceLogic>()),
      _checker(unitLogicFactory.CreateCheckerResource(Hard, StartPrice)) {
    _sequenceLogic->Add(_checker);
    // Subscribed before the first check, so that a change reported by that check already reaches
    // the button. Until a tick brings a real price, the condition tests against StartPrice.
    _sequenceLogic->OnChangeAvailable.Subscribe(
        *this, [this](bool available) { _waitLayout.SetInteractableSkipForGems(available); });
    _sequenceLogic->Check(true);
}

void ManualWaitNewOrderViewModel::Init(game::orders::OrderSlot& slot) {
    _slot = &slot;
    if (_waitLayout.ButtonGetForAds) {
        _waitLayout.ButtonGetForAds->AddOnClickListener(*this, [this] { SkipByAds(); });
    }
    if (_waitLayout.ButtonGetForGems) {
        _waitLayout.ButtonGetForGems->AddOnClickListener(*this, [this] { SkipByDiamonds(); });
    }
    _waitLayout.SetSceneObjectActive(slot.InCooldown());
    slot.OnRemove.Subscribe(*this, [this](const game::orders::OrderPtr&) { _waitLayout.SetSceneObjectActive(true); });
    slot.OnCooldownUpdate.Subscribe(
        *this, [this](const core::clock::TimeTweener::TimeTweenerData& data) { Tick(data.LeftTime); });
    slot.OnCooldownExpired.Subscribe(*this, [this] { _waitLayout.SetSceneObjectActive(false); });
}

void ManualWaitNewOrderViewModel::Tick(double leftTime) {
    // Must be stored first, since GetCostSkip reads this field: with 12.7 seconds left the price
    // is looked up for 12.
    LeftTimeCooldown = leftTime;
    _waitLayout.SetTime(leftTime);
    const double price = GetCostSkip();
    _waitLayout.SetCostForSkip(price);
    _checker->SetNewValue(price);
}

double ManualWaitNewOrderViewModel::GetCostSkip() const {
    return _skipConfig.GetValue(engine::SaturatingCast<int>(LeftTimeCooldown));
}

void ManualWaitNewOrderViewModel::SkipByAds() {
    _commandAdsFactory.ShowReward(game::ads::AdUnitPlace("order_skip"))
        ->Execute([this, life = GetLife()](bool success) {
            // The advert may end after this object is gone, so the life token is tested before any
            // member is read.
            if (success && life->alive && _slot != nullptr) {
                _slot->Skip();
            }
        });
}

void ManualWaitNewOrderViewModel::SkipByDiamonds() {
    if (_slot == nullptr) {
        return;
    }
    // A wallet that cannot pay gets no skip.
    if (_playerResourcesModel.Substract(Hard, GetCostSkip(), "orders-service", "hard-skip")) {
        _slot->Skip();
    }
}

}  // namespace screens::orders::manual
