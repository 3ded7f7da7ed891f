/*
 * Turns configured lesson steps into actions on a component factory. Append runs while a lesson is
 * being built and registers a closure; the closure looks up the wallet, parameters or orders when
 * the step itself runs. The steps that give something first compare what the player holds, so a
 * repeat with enough in hand adds nothing. The finger step leaves its choice of target to
 * OrderCharacterKey, and the condition wraps the winery's availability for one lesson.
 */
#include "game/tutorial/scenarios/LessonSteps.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "game/orders/Order.h"
#include "game/orders/OrderQueue.h"
#include "game/parameters/GlobalParameters.h"
#include "game/parameters/Parameters.h"
#include "game/transport/agents/TransportAgentService.h"
#include "game/tutorial/FTUEContainer.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/winery/WineryAvailableService.h"

namespace game::tutorial::scenarios {

namespace {

constexpr const char* UnknownTag = "unknown";

// Every action looks its services up when it runs: some live in scenes that load after the lessons are written.
engine::Container& Scope(config::ScenarioBuildContext& context) { return context.ftue; }

}  // namespace

void FreeLootboxStep::Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const {
    engine::Container& scope = Scope(context);
    // The closure keeps a reference to the container, which therefore has to live until the step
    // has run.
    factory.Do([&scope] {
        auto& free = scope.Resolve<parameters::GlobalParameters>().GetParameter<parameters::FreeLootboxesAmount>();
        // Raises an exact zero to one. If the step runs twice with the opening unused, the count
        // stays at one.
        if (free.GetValue() == 0) {
            free.SetValue(1);
        }
    });
}

void AdvertTicketStep::Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const {
    engine::Container& scope = Scope(context);
    factory.Do([&scope] {
        auto& wallet = scope.Resolve<wallet::PlayerResourcesModel>();
        if (wallet.GetSlotData(Resource).Value() == 0) {
            wallet.Add(Resource, 1, UnknownTag, UnknownTag);
        }
    });
}

void ManagerCardsStep::Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const {
    engine::Container& scope = Scope(context);
    factory.Do([&scope] {
        auto& wallet = scope.Resolve<wallet::PlayerResourcesModel>();
        // The whole amount is added, not the shortfall: a player with 0 cards ends with 2, one
        // with 1 ends with 3, and one with 2 or more gets none.
        if (wallet.GetSlotData(Resource).Value() < Cards) {
            wallet.Add(Resource, Cards, UnknownTag, UnknownTag);
        }
    });
}

void OrdersStageStep::Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const {
    engine::Container& scope = Scope(context);
    factory.Do([&scope] {
        scope.Resolve<parameters::GlobalParameters>().GetParameter<parameters::FtueOrdersStageStarted>().SetValue(true);
    });
}

void OrderLoaderSleepStep::Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const {
    // The tutorial container is resolved while the lesson is built, but its loader pointer is read
    // when the step runs, so FtueSleepOrderAgentInstaller may fill it in between. If it is still
    // null then, the step throws.
    FTUEContainer& ftue = context.ftue.Resolve<FTUEContainer>();
    factory.Do([&ftue] {
        if (ftue.OrderTransportAgentService == nullptr) {
            throw std::runtime_error("the tutorial has no order loader to put to sleep");
        }
        ftue.OrderTransportAgentService->GetSleepingComponent().PutToSleep();
    });
}

void OrderCharacterFingerStep::Append(ComponentFactory& factory, config::ScenarioBuildContext& context) const {
    engine::Container& scope = Scope(context);
    // The key goes in as a function, so the manual slot is read when the key is asked for and not
    // when the lesson is written.
    factory.ActionFocusFinger(
        [&scope] { return OrderCharacterKey(scope.Resolve<orders::OrderContainer>().ManualOrderSlot()); });
}

std::string OrderCharacterKey(const orders::OrderSlot& manualSlot) {
    constexpr std::array<std::string_view, 2> Wanted{"resources/cheese", "resources/wineglass"};
    // Zero remains the answer when the slot is empty, the order is of another kind or no offer
    // matches.
    int index = 0;
    const orders::OrderPtr& order = manualSlot.CurrentOrder();
    if (auto* offers = order ? dynamic_cast<orders::ManualOrderData*>(&order->OrderData()) : nullptr) {
        for (std::size_t position = 0; position < offers->Orders.size(); ++position) {
            const std::vector<orders::ResourceData>& reward = offers->Orders[position]->RewardData().Reward;
            // Only the first resource of a reward counts, so cheese listed second does not match.
            // An offer with an empty reward is passed over but still takes up a position.
            if (!reward.empty() && std::find(Wanted.begin(), Wanted.end(), reward.front().Key) != Wanted.end()) {
                index = static_cast<int>(position);
                break;
            }
        }
    }
    // If three offers lead with some other resource, cheese and wine glasses in that order, the
    // search stops at position 1 and the key is "ftue_order_character_1".
    return OrderCharacterFingerStep::KeyPrefix + std::to_string(index);
}

std::shared_ptr<core::conditions::UnitLogic> WineryAvailableCondition::Create(
    config::ScenarioBuildContext& context) const {
    // The service is resolved here, at creation, so it has to be bound in the tutorial's scope by
    // then.
    return std::make_shared<winery::WineryAvailableTrigger>(context.ftue.Resolve<winery::WineryAvailableService>());
}

}  // namespace game::tutorial::scenarios
