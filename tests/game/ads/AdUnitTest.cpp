/*
 * Drives the advert units, the service that holds them and the commands that let a request be
 * skipped, without any advert network. The fake unit counts loads and shows, and the tests raise
 * its events by hand where a network would report back. Waiting between loads runs on routines
 * whose clock moves only in Run, so delays are measured without real time passing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ads/AdsService.h"
#include "game/ads/CommandAds.h"
#include "game/ads/SkipAdCommands.h"
#include "support/Runtime.h"

namespace {

using namespace game::ads;

using testing_support::Runner;

/// A unit whose readiness the test sets, counting loads and shows.
class FakeUnit : public AdUnitLogic {
public:
    FakeUnit(core::startup::ICoroutineRunner& runner)
        : AdUnitLogic(AdUnitKey("rewarded"), std::make_unique<IAdUnitEvents>(), runner) {}
    AdType Type() const override { return AdType::Rewarded; }
    // No event follows a load, so the test itself decides whether it succeeded or failed.
    void Load() override { ++loads; }
    bool ready = false;
    int loads = 0;
    int shows = 0;

protected:
    bool IsAdReady() override { return ready; }
    // Showing uses the advert up: a second Show finds nothing ready until the test sets the flag
    // again.
    void ShowAd() override {
        ++shows;
        ready = false;
    }
};

class Initializer : public IMediationNetworkInitializer {
public:
    engine::Event<>& OnMediationInitialized() override { return _event; }
    bool IsInitialized() const override { return true; }
    void Initialize() override { _event.Raise(); }

private:
    engine::Event<> _event;
};

// The order of the members matters: the time is built on the wall clock, the routines on the time
// and diagnostics, and the runner on the routines.
struct AdsFixture : ::testing::Test {
    testing_support::ManualClock wall{0};
    engine::Time time{wall};
    engine::Diagnostics diagnostics;
    engine::Routines routines{time, diagnostics};
    Runner runner{routines};

    // Moves in quarter seconds and updates the routines after each, so a wait ends close to when
    // it falls due. A length between steps is rounded up: 0.3 advances the clock by 0.5.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            time.Advance(0.25);
            routines.Update();
        }
    }
};

TEST_F(AdsFixture, AShowWhileNotReadyNeverTakesOverTheReportOfTheAdvertOnScreen) {
    FakeUnit unit(runner);
    unit.ready = true;
    std::vector<std::string> heard;
    unit.Show(AdUnitPlace("order_x2"),
              [&](const AdShowInfo& info) { heard.push_back("first " + info.From.StringValue()); });
    unit.Show(AdUnitPlace("afk_x2"), [&](const AdShowInfo&) { heard.push_back("second"); });  // nothing ready now
    EXPECT_EQ(unit.UnitPlace()->StringValue(), "order_x2");

    unit.Events().OnAdFinished.Raise("rewarded", nullptr);
    AdInfo info;
    unit.Events().OnAdHidden.Raise("rewarded", info);
    // The first callback is told twice, at the reward and again at the close, and the refused
    // request is never told.
    EXPECT_EQ(heard, (std::vector<std::string>{"first order_x2", "first order_x2"}));
    EXPECT_EQ(unit.loads, 2) << "loads again after the reward and after the close";
    EXPECT_EQ(unit.shows, 1);
}

TEST_F(AdsFixture, FailedLoadsWaitLongerEachTimeUntilOneSucceeds) {
    FakeUnit unit(runner);
    AdErrorInfo error;
    std::vector<int> loadsAt;
    for (int failure = 0; failure < 3; ++failure) {
        const int before = unit.loads;
        unit.Events().OnAdLoadFailed.Raise("rewarded", error);
        double waited = 0;
        // Ends only when the unit asks for another load, so a unit that gave up retrying would
        // hang here instead of failing.
        while (unit.loads == before) {
            Run(0.25);
            waited += 0.25;
        }
        // The cast drops the fraction, so a wait of 1.25 seconds would count as 1.
        loadsAt.push_back(static_cast<int>(waited));
    }
    EXPECT_EQ(loadsAt, (std::vector<int>{1, 2, 4}));
    AdInfo info;
    unit.Events().OnAdLoaded.Raise("rewarded", info);
    // A successful load sets the attempt back to zero, so the next failure starts from the
    // shortest wait.
    EXPECT_EQ(unit.Retry().Attempt(), 0);
}

TEST_F(AdsFixture, ServiceWithoutABannerShowsNothingForOne) {
    auto rewarded = std::make_unique<FakeUnit>(runner);
    // Taken before the move: the service then owns the unit, but the object stays at the same
    // address.
    FakeUnit& unit = *rewarded;
    AdsService service(std::make_shared<Initializer>(), nullptr, std::move(rewarded), nullptr);
    service.Run();
    EXPECT_EQ(unit.loads, 1);
    // Missing units keep their place as null, so code that walks this list has to check each
    // entry, as FindByKey must here.
    EXPECT_EQ(service.AdUnits(), (std::vector<IAdUnit*>{nullptr, &unit, nullptr}));
    bool called = false;
    service.ShowAd(AdType::Banner, AdUnitPlace("x"), [&](const AdShowInfo&) { called = true; });
    // A request for a missing unit gets no answer at all, not even a failed one.
    EXPECT_FALSE(called);
    EXPECT_EQ(AdUnitListExtensions::FindByKey(service.AdUnits(), "rewarded"), &unit);
    EXPECT_EQ(AdUnitListExtensions::FindByKey(service.AdUnits(), "other"), nullptr);
}

/// A skip the test switches on and off, counting what it was asked to pay.
class FakeSkip : public ISkipAdCommand {
public:
    bool CanExecute() const override { return can; }
    void Execute() override { ++paid; }
    bool can = false;
    int paid = 0;
};

TEST_F(AdsFixture, OnlyASkippedRequestPaysForItsSkipAndOnlyAfterTheFeatureIsRewarded) {
    auto rewarded = std::make_unique<FakeUnit>(runner);
    FakeUnit& unit = *rewarded;
    AdsService service(std::make_shared<Initializer>(), nullptr, std::move(rewarded), nullptr);
    auto skip = std::make_unique<FakeSkip>();
    FakeSkip& fake = *skip;
    CompositeSkipAdCommand composite;
    composite.Add(std::move(skip));
    CommandAdsFactory factory(service, [&] { return composite.CanExecute(); });
    int showed = 0;
    factory.AdShowed.Subscribe(factory, [&](AdType) { ++showed; });
    factory.AdSkipped.Subscribe(factory, [&](AdType) {
        // Asked again at the moment of paying, since Execute on a composite that cannot skip may
        // throw.
        if (composite.CanExecute()) {
            composite.Execute();
        }
    });

    // A real advert, during which a skip becomes possible (the reward grants a ticket): nothing is paid.
    unit.ready = true;
    std::vector<bool> heard;
    // The skip is still off when the request is made, so a real advert is chosen. It turns on
    // inside the callback, and the unchanged paid count shows that the earlier choice decides, not
    // the state after the reward.
    factory.ShowReward(AdUnitPlace("order_x2"))->Execute([&](bool success) {
        heard.push_back(success);
        fake.can = true;
    });
    unit.Events().OnAdFinished.Raise("rewarded", nullptr);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(fake.paid, 0);
    EXPECT_EQ(showed, 1);

    // A skipped request pays once, after its callback ran.
    int paidWhenRewarded = -1;
    factory.ShowReward(AdUnitPlace("afk_x2"))->Execute([&](bool) { paidWhenRewarded = fake.paid; });
    EXPECT_EQ(paidWhenRewarded, 0);
    EXPECT_EQ(fake.paid, 1);
    // AdShowed is raised for a skipped request too, which takes the count from 1 to 2.
    EXPECT_EQ(showed, 2);
}

TEST(CompositeSkipAdCommandTest, AnEmptyListNeverSkipsAndRefusesToPay) {
    CompositeSkipAdCommand composite;
    EXPECT_FALSE(composite.CanExecute());
    EXPECT_THROW(composite.Execute(), std::logic_error);
}

}  // namespace
