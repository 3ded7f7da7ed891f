/*
 * Runs a booster's offer popup, from the context it is opened with to the button that ends the
 * offer. SetContext takes the booster's controller from the context, subscribes to its status and
 * passes the context on to the reward widget. The buttons act on that controller but do not close
 * the popup themselves: closing is left to OnStatus, so it works the same when the offer ends by
 * other means.
 */
#include "screens/boosters/AdsOfferLayout.h"

#include <stdexcept>

#include "engine/container/Container.h"
#include "engine/scene/RefField.h"
#include "game/boosters/BoosterRunner.h"

namespace screens::boosters {

using game::boosters::BoosterStatus;

void BottomAdditionalInfo::Describe(engine::Fields& f) { f("ResourceText", _resourceText); }
void BottomAdditionalInfo::SetContext(const BoosterWindowContext& context) {
    if (_resourceText) {
        _resourceText->SetText(context.BoosterController.GetRewardString());
    }
}

void CountAdditionalInfo::Describe(engine::Fields& f) { f("Count", _count); }
void CountAdditionalInfo::SetContext(const BoosterWindowContext& context) {
    if (_count) {
        _count->SetText(context.BoosterController.GetRewardString());
    }
}

void AdsOfferLayout::Describe(engine::Fields& f) {
    f("AdditionalInfo", _additionalInfo);
    f("RejectButton", _rejectButton);
    f("AcceptButton", _acceptButton);
}

void AdsOfferLayout::Inject(engine::Container& container) { _creator = &container.Resolve<core::startup::ICreator>(); }

void AdsOfferLayout::Start() {
    if (_acceptButton) {
        _acceptButton->AddOnClickListener(*this, [this] { AcceptAction(); });
    }
    if (_rejectButton) {
        _rejectButton->AddOnClickListener(*this, [this] { RejectAction(); });
    }
}

void AdsOfferLayout::SetContext(std::shared_ptr<core::windows::WindowContext> context) {
    auto* booster = dynamic_cast<BoosterWindowContext*>(context.get());
    if (booster == nullptr) {
        throw std::invalid_argument("a booster popup opens only with a BoosterWindowContext");
    }
    Listen(&booster->BoosterController);
    if (_additionalInfo) {
        _additionalInfo->SetContext(*booster);
    }
}

// The popup is reused, so the subscription to the previous controller is dropped before the new
// one is made. That controller may have been destroyed in the meantime, so its life is checked
// before the raw pointer is used.
void AdsOfferLayout::Listen(game::boosters::IBoosterController* controller) {
    if (_listening && _boosterController != nullptr) {
        const auto life = _controllerLife.lock();
        if (life && life->alive) {
            _boosterController->OnStatusUpdate().Unsubscribe(*this, &AdsOfferLayout::OnStatus);
        }
    }
    _boosterController = controller;
    auto* owner = dynamic_cast<engine::Owner*>(controller);
    _controllerLife = owner != nullptr ? owner->GetLife() : std::shared_ptr<engine::Life>();
    _boosterController->OnStatusUpdate().Subscribe(*this, &AdsOfferLayout::OnStatus);
    _listening = true;
}

// A hidden popup stays subscribed, so the active check keeps a status change from closing a window
// that is not showing. `_close` is empty until the factory has set it.
void AdsOfferLayout::OnStatus(BoosterStatus status) {
    if (status != BoosterStatus::Available && Object().ActiveSelf() && _close) {
        _close();
    }
}

// The status is read again at the click because the offer may have ended since the popup opened.
void AdsOfferLayout::AcceptAction() {
    if (_boosterController == nullptr || _boosterController->Status() != BoosterStatus::Available) {
        return;
    }
    _creator->Instantiate<game::boosters::BoostExecutor>(*_boosterController)->Boost();
}

void AdsOfferLayout::RejectAction() {
    if (_boosterController == nullptr || _boosterController->Status() != BoosterStatus::Available) {
        return;
    }
    _boosterController->GoCooldown();
}

}  // namespace screens::boosters
