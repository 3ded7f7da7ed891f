/*
 * Tests the game clock and its timers without waiting for real time, apart from the one test that
 * talks to a local server. Launch builds the clock with its storage, routines and tweens over a
 * wall clock and preferences that belong to the test, so destroying one Launch and building
 * another over the same two acts as a restart. Frames() moves the wall clock and the engine time
 * together, polls for HTTP answers and then updates routines and tweens. The tests read the result
 * from the clock's time record, from the stored text or from timer events.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/clock/TimeService.h"
#include "core/clock/TimeTweener.h"
#include "core/storage/DataStorageService.h"
#include "core/storage/JsonDataSaver.h"
#include "engine/assets/Json.h"
#include "engine/platform/CurlHttp.h"
#include "engine/platform/FakeHttp.h"
#include "engine/platform/MemoryPreferences.h"
#include "support/LoopbackServer.h"
#include "support/ManualClock.h"

namespace {

using core::clock::DateTime;
using core::clock::TimeData;

// Drops every registration, so nothing that reaches the preferences in these tests was saved by
// way of this service.
class NoSavers : public core::storage::ISaverService {
public:
    void AddSavableObject(core::storage::ISavable&) override {}
    void RemoveSavableObject(core::storage::ISavable&) override {}
};

// No test raises these events. A Launch therefore ends without a pause or quit being announced,
// and what the next one finds is what was saved while running.
class QuietLifecycle : public core::storage::ILifecycle {
public:
    engine::Event<bool>& OnApplicationFocus() override { return _focus; }
    engine::Event<bool>& OnApplicationPause() override { return _pause; }
    engine::Event<>& OnApplicationQuit() override { return _quit; }

private:
    engine::Event<bool> _focus;
    engine::Event<bool> _pause;
    engine::Event<> _quit;
};

// Keeps only a reference, so the routines must outlive it; Launch ensures this by declaring them
// first.
class Runner : public core::startup::ICoroutineRunner {
public:
    explicit Runner(engine::Routines& routines) : _routines(routines) {}
    engine::RoutineHandle StartCoroutine(const engine::Owner& owner, engine::Routine routine) override {
        return _routines.Start(owner, std::move(routine));
    }
    void StopCoroutine(engine::RoutineHandle handle) override { _routines.Stop(handle); }

private:
    engine::Routines& _routines;
};

/// One launch of the clock over a preferences store that outlives it, stepped a frame at a time.
struct Launch {
    Launch(testing_support::ManualClock& wall, engine::MemoryPreferences& preferences, engine::IHttp& http,
           std::string url = {})
        : time(wall),
          routines(time, diagnostics),
          tweens(time, diagnostics),
          runner(routines),
          saver(preferences, diagnostics),
          save(saver),
          store(save, savers, info),
          firstPlay(preferences),
          clock(store, runner, firstPlay, lifecycle, wall, http, core::clock::TimeSettings{std::move(url)},
                diagnostics),
          timers(clock, tweens),
          _wall(wall),
          _http(http) {}

    // Answers are polled before the routines run, so a routine can pick one up in the same frame.
    // With zero seconds a frame still delivers answers but lets no time pass, which the
    // synchronisation tests rely on.
    void Frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            _wall.Advance(seconds);
            time.Advance(seconds);
            _http.Poll();
            routines.Update();
            tweens.Update();
        }
    }

    // The order of these fields matters: members are built in the order of declaration, and later
    // ones are given the earlier ones in the constructor. They are destroyed in reverse, so the
    // timers and the clock go before what they were built on.
    engine::Diagnostics diagnostics;
    engine::Time time;
    engine::Routines routines;
    engine::Tweens tweens;
    Runner runner;
    core::storage::JsonDataSaver saver;
    core::storage::SaveService save;
    NoSavers savers;
    core::storage::InfoDataStorageService info;
    core::storage::DataStorageService store;
    core::storage::FirstPlayChecker firstPlay;
    QuietLifecycle lifecycle;
    core::clock::TimeService clock;
    core::clock::TimeTweenerFactory timers;

private:
    // Owned by the caller, as is the preferences store, and must outlive the Launch.
    testing_support::ManualClock& _wall;
    engine::IHttp& _http;
};

struct ClockFixture : ::testing::Test {
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;
    engine::FakeHttp http;

    /// The stored record, as the next launch will read it.
    TimeData Stored() {
        TimeData data;
        engine::json::Read(preferences.GetString("TimeData"), data, engine::json::ReadOptions{.strict = false});
        return data;
    }
};

TEST_F(ClockFixture, FirstLaunchStartsAllThreeTimesTogetherAndSavesAtOnce) {
    Launch launch(wall, preferences, http);
    const std::int64_t now = DateTime::FromUnixMillis(wall.UtcNow()).TotalSeconds();
    // Read before any frame has run, so the record must have been saved while the Launch was being
    // built.
    const TimeData stored = Stored();
    EXPECT_EQ(stored.CurrentTimeInSeconds(), now);
    EXPECT_EQ(stored.LastCloseTimeInSeconds(), now);
    EXPECT_EQ(stored.TimeOpenAppInSeconds(), now);
}

TEST_F(ClockFixture, TheNextLaunchKnowsWhenTheLastPersistedTickWas) {
    std::int64_t lastSaved = 0;
    {
        // The inner scope ends this launch before the hour passes, so no clock is running
        // meanwhile.
        Launch launch(wall, preferences, http);
        launch.Frames(120);  // 60 ticks: the record is saved once more
        lastSaved = launch.clock.TimeStorageData().CurrentTimeInSeconds();
        launch.Frames(60);  // played, but not saved
    }
    wall.Advance(3600);
    Launch later(wall, preferences, http);
    EXPECT_EQ(later.clock.TimeStorageData().LastCloseTimeInSeconds(), lastSaved);
    // The save came after 120 frames, or 2 s. The 60 frames after it add 1 s that was never saved,
    // and the hour away adds 3600, which makes 3601.
    EXPECT_EQ(later.clock.TimeStorageData().CurrentTimeInSeconds() - lastSaved, 3600 + 1);
}

TEST_F(ClockFixture, ADamagedTimeTextCountsAsAbsent) {
    // The JSON itself is well formed; only the value "tomorrow" is no time, so it is the time's
    // parsing that has to turn it down.
    preferences.SetString("TimeData", R"({"_dateTimes":{"m_keys":["CurrentTime"],"m_values":["tomorrow"]}})");
    preferences.SetInt("FirstPlay", 0);
    Launch launch(wall, preferences, http);
    const TimeData& data = launch.clock.TimeStorageData();
    EXPECT_EQ(data.LastCloseTimeInSeconds(), data.CurrentTimeInSeconds()) << "no time away from a damaged record";
    // A damaged record is handled as an ordinary case and leaves no error in the diagnostics.
    EXPECT_EQ(launch.diagnostics.ErrorCount(), 0);
}

TEST_F(ClockFixture, AServerAnswerHoldsUntilTheNextTickAndBadAnswersChangeNothing) {
    Launch launch(wall, preferences, http, "http://127.0.0.1/time");
    // File times count steps of 100 ns from 1601. The first number is the start of 1970 and the
    // second adds 2'000'000'000 seconds of ten million steps each, so the expected Unix time is
    // exactly 2'000'000'000.
    const std::int64_t serverFileTime = 116'444'736'000'000'000 + 2'000'000'000LL * 10'000'000;  // 2033-05-18
    http.responder = [&](const std::string&) -> std::optional<engine::HttpResponse> {
        return engine::HttpResponse{200, "{\"currentFileTime\":" + std::to_string(serverFileTime) + "}", {}};
    };
    launch.Frames(1, 10.0);  // the first synchronisation is due
    // Takes zero seconds, so that no tick falls due and puts the device time back before the
    // check.
    launch.Frames(1, 0.0);   // its answer arrives
    EXPECT_EQ(launch.clock.TimeStorageData().CurrentTimeInSeconds(), 2'000'000'000);
    launch.Frames(2);
    EXPECT_LT(launch.clock.TimeStorageData().CurrentTimeInSeconds(), 2'000'000'000) << "the device clock is back";

    // Three ways to be wrong: no JSON at all, JSON without the field, and a field with an
    // impossible value.
    for (const char* body : {"not json", "{}", R"({"currentFileTime":-5})"}) {
        http.responder = [body](const std::string&) -> std::optional<engine::HttpResponse> {
            return engine::HttpResponse{200, body, {}};
        };
        const std::int64_t before = DateTime::FromUnixMillis(wall.UtcNow()).TotalSeconds();
        launch.Frames(1, 10.0);
        launch.Frames(1, 0.0);
        // The wall clock moved on by 10 s after the time was noted. One second of tolerance is
        // left because whole seconds are compared.
        EXPECT_NEAR(launch.clock.TimeStorageData().CurrentTimeInSeconds(), before + 10, 1) << body;
    }
    EXPECT_EQ(launch.diagnostics.ErrorCount(), 0);
}

TEST(ClockOverHttp, OnlyAGoodAnswerOfARealServerSetsTheTime) {
    using testing_support::LoopbackServer;
    const std::int64_t serverFileTime = 116'444'736'000'000'000 + 2'000'000'000LL * 10'000'000;
    LoopbackServer server(
        {{"/good", LoopbackServer::Ok("{\"currentFileTime\":" + std::to_string(serverFileTime) + "}")},
         {"/zero", LoopbackServer::Ok(R"({"currentFileTime":0})")},
         {"/garbage", "\x01\x02\x03 this is no answer at all\r\n\r\n"}});
    // Each case owns its clocks, store and HTTP client. The launch holds references to them, so it
    // is declared after them and destroyed first, and a Case must not move in memory; the vector
    // therefore holds pointers.
    struct Case {
        const char* name;
        std::string url;
        bool synchronised;
        testing_support::ManualClock wall;
        engine::MemoryPreferences preferences;
        engine::CurlHttp http;
        std::unique_ptr<Launch> launch;
        std::int64_t device = 0;
    };
    // The slow one never answers and times out; the zero file time is 1601, which no server means.
    const std::pair<const char*, std::string> urls[] = {
        {"good", server.Url("/good")},
        {"slow", server.Url("/slow")},
        {"garbage", server.Url("/garbage")},
        {"dead", "http://127.0.0.1:" + std::to_string(testing_support::DeadPort()) + "/good"},
        {"zero", server.Url("/zero")},
    };
    std::vector<std::unique_ptr<Case>> cases;
    for (const auto& [name, url] : urls) {
        auto& c = *cases.emplace_back(std::make_unique<Case>());
        c.name = name;
        c.synchronised = std::string(name) == "good";
        c.launch = std::make_unique<Launch>(c.wall, c.preferences, c.http, url);
        c.launch->Frames(1, 10.0);  // the first synchronisation is due: the request goes out
        // Noted after the 10 s step. The later frames take zero seconds, so a launch that gets no
        // usable answer must still show exactly this second.
        c.device = DateTime::FromUnixMillis(c.wall.UtcNow()).TotalSeconds();
    }
    // Each launch steps until its own answer is in, and not a frame more: the next tick brings the device clock back.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool waiting = true;
    while (waiting && std::chrono::steady_clock::now() < deadline) {
        waiting = false;
        for (auto& c : cases) {
            // Asked before stepping, so a launch whose answer has arrived is left alone while the
            // others still wait.
            if (c->http.InFlight() > 0) {
                c->launch->Frames(1, 0.0);
                waiting = waiting || c->http.InFlight() > 0;
            }
        }
        // Gives the real network time to work, as the frames themselves take none.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (auto& c : cases) {
        SCOPED_TRACE(c->name);
        EXPECT_EQ(c->http.InFlight(), 0U);
        const std::int64_t now = c->launch->clock.TimeStorageData().CurrentTimeInSeconds();
        EXPECT_EQ(now, c->synchronised ? 2'000'000'000 : c->device);
        EXPECT_EQ(c->launch->diagnostics.ErrorCount(), 0);
    }
}

TEST_F(ClockFixture, ATimerRestoredPastItsEndCompletesInsideRun) {
    Launch launch(wall, preferences, http);
    auto start = std::make_shared<core::clock::Time>(launch.clock.Now());
    // The timer starts at the noted time and lasts 10 s, so after this step it ended 20 s ago.
    launch.Frames(1, 30.0);
    auto timer = launch.timers.Create(start, 10);
    std::vector<std::string> seen;
    engine::Owner owner;
    timer->OnUpdate.Subscribe(owner,
                              [&](const auto& data) { seen.push_back("update " + std::to_string(data.LeftTime)); });
    timer->OnComplete.Subscribe(owner, [&] { seen.push_back("complete"); });
    timer->Run();
    // Both events come out of Run() itself, with no frame after it, and the time left is reported
    // as 0, not as -20.
    EXPECT_EQ(seen, (std::vector<std::string>{"update 0.000000", "complete"}));
    EXPECT_TRUE(timer->IsCompleted());
}

TEST_F(ClockFixture, KillRaisesCompletionExactlyOnceWhenAsked) {
    Launch launch(wall, preferences, http);
    engine::Owner owner;
    int updates = 0;
    int completions = 0;
    // All three timers feed the same two counters, so the expected completions add up through the
    // test: 0, then 1, then 2.
    auto listen = [&](core::clock::TimeTweener& timer) {
        timer.OnUpdate.Subscribe(owner, [&](const auto&) { ++updates; });
        timer.OnComplete.Subscribe(owner, [&] { ++completions; });
    };

    auto quiet = launch.timers.CreateFromNow(5);
    listen(*quiet);
    quiet->Run();
    launch.Frames(2);
    const int updatesBefore = updates;
    quiet->Kill(false);
    launch.Frames(2);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 0);

    auto running = launch.timers.CreateFromNow(5);
    listen(*running);
    running->Run();
    launch.Frames(2);
    // Cleared so that only the update raised by Kill(true) is counted, not those of the frames
    // before.
    updates = 0;
    running->Kill(true);
    EXPECT_EQ(updates, 1) << "one last update at the end";
    EXPECT_EQ(completions, 1);

    auto idle = launch.timers.CreateFromNow(5);
    listen(*idle);
    idle->Kill(true);
    EXPECT_EQ(completions, 2) << "a timer never run still completes once";
}

TEST_F(ClockFixture, AnOwnerMayReplaceItsTimerInsideTheTimersCompletion) {
    Launch launch(wall, preferences, http);
    std::unique_ptr<core::clock::TimeTweener> timer = launch.timers.CreateFromNow(0.5);
    engine::Owner owner;
    int rounds = 0;
    // A named std::function and not a plain lambda, because it has to subscribe itself again to
    // each new timer.
    std::function<void()> restart = [&] {
        ++rounds;
        timer = launch.timers.CreateFromNow(0.5);  // the running timer dies here, inside its own event
        timer->OnComplete.Subscribe(owner, restart);
        timer->Run();
    };
    timer->OnComplete.Subscribe(owner, restart);
    timer->Run();
    // 100 frames are about 1.67 s, room for three rounds of 0.5 s. Asking for at least two leaves
    // slack for the frame in which each timer ends.
    launch.Frames(100);
    EXPECT_GE(rounds, 2);
    EXPECT_EQ(launch.diagnostics.ErrorCount(), 0);
}

}  // namespace
