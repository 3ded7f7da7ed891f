#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/effects/VFXService.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/rating/RateUsLayout.h"

namespace screens::rating {

/// What the rating popup does. Four stars are lit at first; the swinging finger lights four or five. A tap on a
/// star pays the thanks once per popup (further taps pay nothing); a tap on the fourth or fifth star also opens the
/// game's page in the application store, when the game has such an address.
class RateUsService : public engine::Owner {
public:
    static constexpr double Reward = 1337;
    static constexpr const char* RewardResource = "resources/soft";
    static constexpr int StarsCount = 5;

    RateUsService(RateUsLayout& rateUsLayout, game::effects::IVFXService& vfxService,
                  game::wallet::PlayerResourcesModel& model, std::string storePage,
                  std::function<void(const std::string&)> openUrl, engine::Diagnostics* diagnostics);

    void SetStarsCount(int count);
    void SendReward();
    void OpenGameSite();
    void OnStarClicked();
    void OnStarClickedWithoutOpenSite();
    void CloseRateUsPopup() {}

    bool Rewarded() const { return _rewarded; }

private:
    void GetStars();
    void SubscribeToStars();
    void SubscribeToPointer();

    RateUsLayout& _rateUsLayout;
    RateUsPointerLayout* _rateUsPointerLayout = nullptr;
    game::effects::IVFXService& _vfxService;
    game::wallet::PlayerResourcesModel& _model;
    std::string _storePage;
    std::function<void(const std::string&)> _openUrl;
    engine::Diagnostics* _diagnostics;
    std::vector<StarLayout*> _stars;
    bool _rewarded = false;
};

}  // namespace screens::rating
