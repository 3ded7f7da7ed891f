/*
 * Ties the stars, the pointer and the wallet together. Construction collects the stars, lights the
 * first four and then subscribes; from there the pointer's arrivals drive SetStarsCount while taps
 * lead to SendReward. The listeners capture this service, with itself as their owner.
 */
#include "screens/rating/RateUsService.h"

#include <utility>

#include "engine/runtime/Diagnostics.h"

namespace screens::rating {

RateUsService::RateUsService(RateUsLayout& rateUsLayout, game::effects::IVFXService& vfxService,
                             game::wallet::PlayerResourcesModel& model, std::string storePage,
                             std::function<void(const std::string&)> openUrl, engine::Diagnostics* diagnostics)
    : _rateUsLayout(rateUsLayout),
      _rateUsPointerLayout(rateUsLayout.PointerLayout()),
      _vfxService(vfxService),
      _model(model),
      _storePage(std::move(storePage)),
      _openUrl(std::move(openUrl)),
      _diagnostics(diagnostics) {
    // Comes first because the next two calls walk the list it fills; before it the list is empty
    // and they would do nothing.
    GetStars();
    SetStarsCount(4);
    SubscribeToStars();
    SubscribeToPointer();
}

void RateUsService::GetStars() { _stars = _rateUsLayout.Stars(); }

void RateUsService::SetStarsCount(int count) {
    // The second bound covers a popup with fewer than five active stars.
    for (int index = 0; index < StarsCount && index < static_cast<int>(_stars.size()); ++index) {
        // The count starts at 1 and the index at 0: for a count of 4, indices 0 to 3 are lit,
        // index 4 is unlit, and the star at index 3 pulses.
        if (index + 1 == count) {
            _stars[static_cast<std::size_t>(count - 1)]->Punch();
        }
        _stars[static_cast<std::size_t>(index)]->SwitchActivateButton(index <= count - 1);
    }
}

void RateUsService::SubscribeToStars() {
    for (int index = 0; index < StarsCount && index < static_cast<int>(_stars.size()); ++index) {
        core::widgets::ButtonLayout* button = _stars[static_cast<std::size_t>(index)]->StarButton();
        if (!button) {
            continue;
        }
        // Indices 0 to 2 are the first three stars, which pay without opening the store page.
        if (index < 3) {
            button->AddOnClickListener(*this, [this] { OnStarClickedWithoutOpenSite(); });
        } else {
            button->AddOnClickListener(*this, [this] { OnStarClicked(); });
        }
    }
}

void RateUsService::SubscribeToPointer() {
    if (_rateUsPointerLayout) {
        _rateUsPointerLayout->OnReachedStar.Subscribe(*this, [this](int star) { SetStarsCount(star); });
    }
}

void RateUsService::OnStarClicked() {
    SendReward();
    OpenGameSite();
}

void RateUsService::OnStarClickedWithoutOpenSite() { SendReward(); }

void RateUsService::SendReward() {
    if (_rewarded) {
        return;
    }
    // Set before the payment, so a call that came back here during it would return at the check
    // above.
    _rewarded = true;
    _model.Add(RewardResource, Reward, "rate-us", "soft-revenue");
    _vfxService.BoomCoin(RewardResource);
}

void RateUsService::OpenGameSite() {
    if (_storePage.empty()) {
        return;
    }
    if (_diagnostics) {
        _diagnostics->Log(_storePage);
    }
    if (_openUrl) {
        _openUrl(_storePage);
    }
}

}  // namespace screens::rating
