#include "support/TenMinutes.h"

#include <fmt/format.h>

namespace bench {

namespace {

constexpr double Seconds = 600;

// The order's first offer wants more bottle packs than the final warehouse holds at that moment, so it is stocked
// first; everything else is the player's touches. The prestige comes late, so that most of the ten minutes is the
// late game itself.
constexpr const char* Script = R"(wait 10
stock final_warehouse resources/bottles_pack 40
tap "Orders"
until 2 text "WANTS"
tap "Common Canvas/TaskWindow/Window/Offers/NewOrder/Offer/Accept"
until 2 event order_accept
wait 0.5
tap "Close"
until 120 text "Wake up"
tap "Wake up"
wait 1
tap "Orders"
wait 1
tap "Trips"
until 300 text "COMPLETE ORDER"
tap "Take"
wait 1
expect event order_complete
tap "Close"
wait 1
tap "Store"
wait 1
tap "Open"
until 15 text "MANAGER CARDS"
tap "SKIP"
until 2 text "YOUR REWARDS"
tap "ACCEPT"
wait 1
tap "Close"
wait 400
tap "Prestige"
until 2 text "PRESTIGE"
wait 1
tap "PRESTIGE"
expect event prestige
tap "SKIP"
until 2 text "YOUR REWARDS"
tap "ACCEPT"
until 2 not text "YOUR REWARDS"
wait 1
tap "Close"
until 2 not text "Renowned domain"
wait 5
drag 0.1,0.6 0.9,0.2 1
wait 1
drag 0.1,0.6 0.9,0.2 1
wait 1
drag 0.5,0.3 0.6,0.45 1
wait 2
tap "Press 1/World UI/Canvas/Build/Header"
until 2 text "---"
tap "BUILD"
until 2 record press_production_1 /CurrentLevel == 1
)";

}  // namespace

std::int64_t TenMinutesFrames(const LateGame& late) { return static_cast<std::int64_t>(Seconds) * late.Options().fps; }

void PlayTenMinutes(LateGame& late, playtest::ISession& session) {
    const std::int64_t played = late.Play(Script, session);
    const std::int64_t left = TenMinutesFrames(late) - played;
    if (left < 0) {
        throw playtest::Failure(fmt::format("the ten minutes took {} frames too many", -left));
    }
    late.Play(fmt::format("wait {}", static_cast<double>(left) / late.Options().fps), session);
}

}  // namespace bench
