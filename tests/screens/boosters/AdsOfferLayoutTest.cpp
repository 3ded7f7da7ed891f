/*
 * Checks that the offer popup acts on its booster only while the offer stands. The fixture hands
 * the layout a close action and a context around a FakeBooster; the tests then press accept or
 * reject, or change the booster's status from outside. A status change reaches the layout through
 * OnStatusUpdate, and the popup closes by calling the close action, which the fixture counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "screens/boosters/AdsOfferLayout.h"

namespace screens::boosters {
namespace {

using game::boosters::BoosterStatus;

/// A booster whose status the test sets, counting the moves the popup asks for.
class FakeBooster : public game::boosters::IBoosterController, public engine::Owner {
public:
    const game::boosters::Conditions& AppearingConditions() const override { return _conditions; }
    std::shared_ptr<core::clock::Time> TimeStart() const override { return std::make_shared<core::clock::Time>(); }
    // The plain events share one object that is never raised here; only the status event carries
    // news.
    engine::Event<>& OnGoCooldown() override { return _event; }
    engine::Event<>& OnGoBoost() override { return _event; }
    engine::Event<>& OnGoAvailable() override { return _event; }
    // Counts the request and leaves the status alone, unlike GoCooldown.
    void Boost() override { ++boosts; }
    void UndoBoost() override {}
    const game::boosters::BoosterMetadata& GetMetadata() const override { return _metadata; }
    std::string GetRewardString() const override { return "x2"; }
    double GetDuration() const override { return 0; }
    void GoCooldown() override {
        // Counted before the status changes, so whoever listens to the change already finds the
        // new count.
        ++cooldowns;
        status.SetValue(BoosterStatus::Cooldown);
    }
    void GoPending() override {}
    void GoAvailable() override {}
    void UpdateTimeStart(const std::shared_ptr<core::clock::Time>&) override {}
    BoosterStatus Status() const override { return status.Value(); }
    engine::Event<BoosterStatus>& OnStatusUpdate() override { return status.OnUpdate; }
    void HoldAvailability() override {}
    void ReleaseAvailability() override {}
    bool IsAvailabilityHeld() const override { return false; }
    engine::Event<>& OnAvailabilityReleased() override { return _event; }

    // Starts as Available, which means the offer stands when a test begins.
    core::values::ActionValue<BoosterStatus> status{BoosterStatus::Available};
    int boosts = 0;
    int cooldowns = 0;

private:
    game::boosters::Conditions _conditions;
    game::boosters::BoosterMetadata _metadata;
    engine::Event<> _event;
};

struct AdsOfferLayoutTest : ::testing::Test {
    // Runs after all members exist, so the layout can be given the booster and the counter
    // declared below it.
    AdsOfferLayoutTest() {
        layout.SetCloseAction([this] { ++closes; });
        layout.SetContext(std::make_shared<BoosterWindowContext>(booster));
    }

    engine::Engine engine{engine::EngineOptions{}, engine::PlatformSeams{}};
    // The engine's scene holds the layout, so the engine has to be declared first.
    AdsOfferLayout& layout =
        engine.Services().scenes.ProjectScene().CreateObject("Offer").AddComponent<AdsOfferLayout>();
    FakeBooster booster;
    int closes = 0;
};

// The reject moves the booster to Cooldown, and the popup closes exactly once. The second reject
// finds that status and changes nothing.
TEST_F(AdsOfferLayoutTest, ARejectSendsAStandingOfferToItsCooldownAndThePopupClosesWithIt) {
    layout.RejectAction();
    EXPECT_EQ(booster.cooldowns, 1);
    EXPECT_EQ(closes, 1);
    layout.RejectAction();
    EXPECT_EQ(booster.cooldowns, 1) << "a second tap finds no offer";
}

// The status change alone closes the popup. Later presses must reach neither Boost nor GoCooldown,
// so both counts stay at 0.
TEST_F(AdsOfferLayoutTest, APopupLeftOpenPastItsOfferNeitherBoostsNorSavesACooldown) {
    booster.status.SetValue(BoosterStatus::Boost);
    EXPECT_EQ(closes, 1) << "the offer ended";
    layout.AcceptAction();
    layout.RejectAction();
    EXPECT_EQ(booster.boosts, 0);
    EXPECT_EQ(booster.cooldowns, 0) << "a reject during a long boost would have stored a cooldown";
}

// A plain window context carries no booster and is refused with an exception.
TEST_F(AdsOfferLayoutTest, ThePopupOpensOnlyForABooster) {
    EXPECT_THROW(layout.SetContext(std::make_shared<core::windows::WindowContext>()), std::invalid_argument);
}

}  // namespace
}  // namespace screens::boosters
