#pragma once

#include <string>

#include "core/clock/TimeService.h"
#include "core/clock/TimeTweener.h"
#include "core/storage/FirstPlayChecker.h"
#include "engine/container/Container.h"
#include "engine/platform/FakeHttp.h"
#include "support/RecordStore.h"
#include "support/Runtime.h"

namespace testing_support {

/// The application's focus, pause and quit, none of which ever happens.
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

/// One launch of the record store, clock and timers over a wall clock and preferences that outlive it, with a
/// container holding them for installers under test. Without a server given, the clock asks no one and logs nothing.
struct Launch : Runtime, RecordStore {
    Launch(ManualClock& wall, engine::MemoryPreferences& preferences)
        : Launch(wall, preferences, nullptr, {}, Quiet()) {}

    Launch(ManualClock& wall, engine::MemoryPreferences& preferences, engine::IHttp& server, std::string url = {})
        : Launch(wall, preferences, &server, std::move(url), {}) {}

    engine::FakeHttp http;
    core::storage::FirstPlayChecker firstPlay;
    QuietLifecycle lifecycle;
    core::clock::TimeService clock;
    core::clock::TimeTweenerFactory timers;
    engine::Container container;

private:
    Launch(ManualClock& wall, engine::MemoryPreferences& preferences, engine::IHttp* server, std::string url,
           engine::Diagnostics quietOrNot)
        : Runtime(wall, std::move(quietOrNot)),
          RecordStore(preferences, diagnostics),
          firstPlay(preferences),
          clock(store, runner, firstPlay, lifecycle, wall, server != nullptr ? *server : http,
                core::clock::TimeSettings{std::move(url)}, diagnostics),
          timers(clock, tweens) {
        if (server != nullptr) {
            polled = server;
        }
        container.Bind<core::storage::IDataStorageService>().FromInstance(store);
        container.Bind<core::clock::ITimeService>().FromInstance(clock);
        container.Bind<core::clock::TimeTweenerFactory>().FromInstance(timers);
        container.Bind<engine::Tweens>().FromInstance(tweens);
    }
};

}  // namespace testing_support
