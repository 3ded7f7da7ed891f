#pragma once

#include <memory>

#include "core/conditions/SequenceLogic.h"
#include "game/ads/CommandAds.h"
#include "game/conditions/UnitLogicFactory.h"
#include "game/orders/OrderSlot.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "screens/orders/layouts/NewOrderLayouts.h"
#include "screens/orders/manual/CustomerLooks.h"

namespace screens::orders::manual {

/// The wait face of the manual panel: while the slot cools down after an order left it, the time to the next
/// order and the two ways to skip it, an advert or gems at a price that falls with the time left.
class ManualWaitNewOrderViewModel : public engine::Owner {
public:
    static constexpr const char* Hard = "resources/hard";
    static constexpr double StartPrice = 100;

    ENGINE_INJECT(ManualWaitNewOrderViewModel(layouts::OrderWaitLayout& orderWaitLayout,
                                              game::ads::CommandAdsFactory& commandAdsFactory,
                                              game::conditions::UnitLogicFactory& unitLogicFactory,
                                              game::wallet::PlayerResourcesModel& playerResourcesModel,
                                              const ISkipPrice& skipConfig));

    void Init(game::orders::OrderSlot& slot);
    /// The price of a skip at the seconds left at the last tick, cut to whole seconds.
    double GetCostSkip() const;
    void SkipByAds();
    void SkipByDiamonds();

    double LeftTimeCooldown = 0;

private:
    void Tick(double leftTime);

    game::ads::CommandAdsFactory& _commandAdsFactory;
    game::wallet::PlayerResourcesModel& _playerResourcesModel;
    const ISkipPrice& _skipConfig;
    layouts::OrderWaitLayout& _waitLayout;
    game::orders::OrderSlot* _slot = nullptr;
    std::shared_ptr<core::conditions::SequenceLogic> _sequenceLogic;
    std::shared_ptr<game::conditions::CheckingForResource> _checker;
};

}  // namespace screens::orders::manual
