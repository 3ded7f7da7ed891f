/*
 * Checks which analytics services hear an event, in what order and with what payload. A test takes
 * an events service built on chosen masks, sends events through it and compares the log that the
 * recording SDKs share. Two filters meet on the way: the flags of the call and the configured mask
 * for that kind of event, though currency events pass by the masks. The log keeps growing, so a
 * test that checks several sends in turn clears it between them. The last test calls the filter
 * directly, without the fixture.
 */
#include "AnalyticsFixture.h"
#include "game/analytics/AppsFlyerEvent.h"
#include "game/analytics/FireBaseEvent.h"
#include "game/analytics/GameEvent.h"

namespace analytics_test {
namespace {

using Log = std::vector<std::string>;

// Each service is one bit, so masks are built with | and tested bit by bit: GA | Adjust is 6 and
// AppsFlyer | Pelloric is 48.
constexpr int Firebase = 1, GA = 2, Adjust = 4, Amplitude = 8, Pelloric = 16, AppsFlyer = 32;
constexpr auto Everything = EventsServiceType::Everything;

// Carries one floating-point, one text and one whole-number parameter, so a service that mixes up
// the kinds shows in the log as a wrong 2D, 'soft' or 3L.
DataEventDesignWithParams OrderAccept() {
    return DataEventDesignWithParams("order_accept", {{"multiplier", 2.0}, {"reward_type", "soft"}, {"level", 3}});
}

using AnalyticsRouting = AnalyticsFixture;

TEST_F(AnalyticsRouting, EveryServiceTakesEachKindInItsListOrder) {
    EventsService& events = Service();
    events.DesignEvent(DataEventDesign("prestige"), Everything);
    // The order is part of the contract and differs by kind: design events start with ga, while
    // parameter and advert events start with firebase. Amplitude writes its playing_days property
    // before the event itself.
    EXPECT_EQ(sdks.log, (Log{"ga prestige", "adjust tok-prestige", "firebase prestige", "amplitude playing_days=0",
                             "amplitude prestige", "appsflyer prestige"}));

    sdks.log.clear();
    events.DesignEventWithParams(OrderAccept(), Everything);
    EXPECT_EQ(sdks.log,
              (Log{"firebase order_accept multiplier=2D reward_type='soft' level=3L", "amplitude playing_days=0",
                   "amplitude order_accept multiplier=2D reward_type='soft' level=3L",
                   "appsflyer order_accept multiplier='2' reward_type='soft' level='3'", "ga order_accept"}))
        << "services without parameters receive the label; Adjust has no token for it";

    sdks.log.clear();
    events.AdRevenuePaidEvent(Impression(), Everything);
    EXPECT_EQ(sdks.log, (Log{"firebase ad_impression ad_source='network' ad_format='REWARDED' ad_unit_name='income_x2' "
                             "currency='USD' value=0.25D",
                             "firebase custom_ad_imp ad_source='network' ad_format='REWARDED' ad_unit_name='income_x2' "
                             "currency='USD' value=0.25D",
                             "ga ad network income_x2 Currency='USD' Value=0.25D",
                             "adjust revenue mediation 0.25 income_x2", "amplitude revenue REWARDED 0.25 ads",
                             "appsflyer af_adImpression af_adSource='network' af_revenue='0.25' af_currency='USD' "
                             "af_adFormat='REWARDED'"}));

    sdks.log.clear();
    events.EarnVirtualCurrency(DataEventCurrency("resources/soft", 35, "production", "revenue"), Everything);
    events.SpendVirtualCurrency(DataEventCurrency("resources/hard", 2.5, "shop", "resource-payment"), Everything);
    // Currency reaches two services here, ga first. Ga tells gain from loss by source and sink,
    // and firebase by the event name; the amounts stay positive in both.
    EXPECT_EQ(sdks.log, (Log{"ga source resources/soft 35 production revenue",
                             "firebase EarnVirtualCurrency virtual_currency_name='resources/soft' value=35D "
                             "ItemType='production' PlaceId='revenue'",
                             "ga sink resources/hard 2.5 shop resource-payment",
                             "firebase SpendVirtualCurrency virtual_currency_name='resources/hard' value=2.5D "
                             "ItemType='shop' PlaceId='resource-payment'"}));
}

TEST_F(AnalyticsRouting, FlagsAndMasksNarrowTheServices) {
    struct Case {
        const char* what;
        // A mask left out of the braces keeps its service list open: the case that sets design and
        // params alone still expects adverts from five services.
        Masks masks;
        EventsServiceType flags;
        // Expected beginnings of the log lines, one list for each kind of event. An empty list
        // means that the send must log nothing.
        Log design, withParams, advert, currency;
    };
    const Case cases[] = {
        {"no flags send nothing", {}, EventsServiceType{0}, {}, {}, {}, {}},
        {"a bit without a strategy reaches no one", {}, EventsServiceType::Pelloric, {}, {}, {}, {}},
        {"currency ignores the per-kind masks; unselected services get nothing",
         {.design = GA, .params = 0, .ad = Firebase},
         Everything,
         {"ga prestige"},
         {},
         {"firebase ad_impression", "firebase custom_ad_imp"},
         {"ga source resources/soft 1 a b", "firebase EarnVirtualCurrency"}},
        {"the label's residual follows the parameter mask, not the design mask",
         {.design = GA, .params = Firebase},
         Everything,
         {"ga prestige"},
         {"firebase order_accept"},
         {"firebase ad_impression", "firebase custom_ad_imp", "ga ad", "adjust revenue", "amplitude revenue",
          "appsflyer af_adImpression"},
         {"ga source resources/soft 1 a b", "firebase EarnVirtualCurrency"}},
        {"with only label services selected, nobody gets parameters",
         {.design = 0, .params = GA | Adjust, .ad = 0},
         Everything,
         {},
         {"ga order_accept"},
         {},
         {"ga source resources/soft 1 a b"}},
        {"the caller's flags cut the configured masks",
         {},
         EventsServiceType{AppsFlyer | Pelloric},
         {"appsflyer prestige"},
         {"appsflyer order_accept"},
         {"appsflyer af_adImpression"},
         {}},
    };
    // Only the start of each line: the payloads are checked above.
    const auto heads = [](const Log& log, const Log& expected) {
        // Cuts each logged line to the length of the expected line at the same place, so "firebase
        // ad_impression ad_source=..." becomes "firebase ad_impression". Lines beyond the expected
        // count are kept whole, and missing ones leave the result shorter, so a surplus or a lost
        // call still fails the comparison.
        Log cut;
        for (std::size_t i = 0; i < log.size(); ++i) {
            cut.push_back(i < expected.size() ? log[i].substr(0, expected[i].size()) : log[i]);
        }
        return cut;
    };
    for (const Case& c : cases) {
        EventsService& events = Service(c.masks);
        // Takes the send as a callable so that the log is cleared just before it runs and each
        // comparison sees the calls of one event.
        const auto run = [&](auto send, const Log& expected) {
            sdks.log.clear();
            send();
            // The playing_days line comes along with Amplitude's design events and is no event of
            // its own; dropping it lets the table name events alone.
            std::erase_if(sdks.log, [](const std::string& line) { return line.starts_with("amplitude playing"); });
            EXPECT_EQ(heads(sdks.log, expected), expected) << c.what;
        };
        run([&] { events.DesignEvent(DataEventDesign("prestige"), c.flags); }, c.design);
        run([&] { events.DesignEventWithParams(OrderAccept(), c.flags); }, c.withParams);
        run([&] { events.AdRevenuePaidEvent(Impression(), c.flags); }, c.advert);
        run([&] { events.EarnVirtualCurrency(DataEventCurrency("resources/soft", 1, "a", "b"), c.flags); }, c.currency);
    }
}

TEST_F(AnalyticsRouting, AdjustTracksOnlyLabelsWithATokenAndAmplitudeSkipsNegativeRevenue) {
    EventsService& events = Service({.design = Adjust, .ad = Amplitude});
    // Three ways to have no usable token follow: an empty one, a label without one, and a label
    // that differs from "prestige" by its capital. The log is not cleared between them, so the one
    // check afterwards covers all three.
    events.DesignEvent(DataEventDesign("chest_open"), Everything);  // its token is empty
    events.DesignEvent(DataEventDesign("quest_completed"), Everything);
    events.DesignEvent(DataEventDesign("Prestige"), Everything);  // labels match exactly
    EXPECT_TRUE(sdks.log.empty());
    events.AdRevenuePaidEvent(Impression(-0.01), Everything);
    EXPECT_TRUE(sdks.log.empty());
    // Zero is the boundary: -0.01 is dropped, while 0 is still sent.
    events.AdRevenuePaidEvent(Impression(0), Everything);
    EXPECT_EQ(sdks.log, (Log{"amplitude revenue REWARDED 0 ads"}));
}

TEST_F(AnalyticsRouting, ARepeatedParameterNameEndsTheDispatchAtTheFirstServiceThatRejectsIt) {
    EventsService& events = Service();
    const DataEventDesignWithParams twice("quest_completed", {{"quest_id", "a"}, {"quest_id", "b"}});
    EXPECT_THROW(events.DesignEventWithParams(twice, Everything), std::invalid_argument);
    // Firebase comes first in the list and accepts both values, and its call is not taken back
    // when the exception leaves the dispatch. No playing_days line appears, so Amplitude refuses
    // the parameters before it writes anything.
    EXPECT_EQ(sdks.log, (Log{"firebase quest_completed quest_id='a' quest_id='b'"}))
        << "Amplitude rejects it; AppsFlyer and the label services are not reached";
}

TEST_F(AnalyticsRouting, EveryDesignEventIsAnnouncedWhateverItsRouting) {
    EventsService& events = Service({.design = 0, .params = 0, .ad = Firebase});
    Log seen;
    engine::Owner watcher;
    // The handler keeps a reference to seen, which is declared before the watcher and therefore
    // outlives it.
    events.OnDesignEventReceived.Subscribe(watcher, [&](const IDataEventDesign& e) { seen.push_back(e.Label()); });
    events.DesignEvent(DataEventDesign("prestige"), Everything);
    // Flags of zero select no service, and the zero design mask above stops the plain event, yet
    // both labels must be heard. The advert after them is no design event and must add nothing.
    events.DesignEventWithParams(OrderAccept(), EventsServiceType{0});
    events.AdRevenuePaidEvent(Impression(), Everything);
    EXPECT_EQ(seen, (Log{"prestige", "order_accept"}));
}

TEST(AnalyticsStrategies, ADerivedStrategyIsRoutedAsItsService) {
    // Adds nothing but a new dynamic type. A filter that compared exact types would fail to
    // recognise it as the ga service.
    struct CountingGa : GameEvent {
        using GameEvent::GameEvent;
    };
    struct QuietAppsFlyer : AppsFlyerEvent {
        using AppsFlyerEvent::AppsFlyerEvent;
    };
    RecordingSdks sdks;
    std::vector<std::unique_ptr<IDesignEvent>> list;
    list.push_back(std::make_unique<CountingGa>(sdks.GameAnalytics()));
    list.push_back(std::make_unique<FireBaseEvent>(sdks.Firebase()));
    list.push_back(std::make_unique<QuietAppsFlyer>(sdks.AppsFlyer()));
    // Borrowed pointers for comparing identity; the list owns the strategies and must stay
    // unchanged while they are used.
    IDesignEvent* ga = list[0].get();
    IDesignEvent* firebase = list[1].get();
    IDesignEvent* appsFlyer = list[2].get();
    // A strategy is kept when its bit is set in both numbers, and the kept ones stay in list
    // order. In the last row 10 and 9 share bit 8 alone, which is Amplitude, and no such strategy
    // is in the list, so the result is empty.
    const struct {
        int flags, enabled;
        std::vector<IDesignEvent*> kept;
    } cases[] = {
        {2147483647, 2147483647, {ga, firebase, appsFlyer}},
        {GA, 2147483647, {ga}},
        {Firebase | AppsFlyer | Pelloric, 2147483647, {firebase, appsFlyer}},
        {2147483647, Firebase | Adjust, {firebase}},
        {GA | Amplitude, Firebase | Amplitude, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flags " << c.flags << ", enabled " << c.enabled);
        EXPECT_EQ(EventsService::FilterEventSystems(list, EventsServiceType{c.flags}, EventsServiceType{c.enabled}),
                  c.kept);
    }
}

}  // namespace
}  // namespace analytics_test
