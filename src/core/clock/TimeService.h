#pragma once

#include <memory>
#include <string>

#include "core/clock/ITimeService.h"
#include "core/clock/TimeGetters.h"
#include "core/startup/ICoroutineRunner.h"
#include "core/storage/FirstPlayChecker.h"
#include "core/storage/IDataStorageService.h"
#include "core/storage/ILifecycle.h"
#include "engine/container/Inject.h"
#include "engine/runtime/Diagnostics.h"

namespace core::clock {

/// Where the clock asks the time: the endpoint's address (empty: never ask) and the device clock.
struct TimeSettings {
    std::string url;
};

/// Keeps "now" and when the game last ran, in the "TimeData" record. "Now" is the device's UTC time, refreshed every
/// second frame; every 60th such tick saves the record, which is how the next launch knows when this one stopped.
/// The time endpoint is asked every 10 s of real time, and its answer stands until the next tick.
class TimeService : public ITimeService, public engine::Owner {
public:
    static constexpr std::string_view TimeDataKey = "TimeData";
    static constexpr double SyncInterval = 10;
    static constexpr int TicksPerSave = 60;

    ENGINE_INJECT(TimeService(storage::IDataStorageService& storage, startup::ICoroutineRunner& runner,
                              storage::FirstPlayChecker& firstPlay, storage::ILifecycle& lifecycle,
                              const engine::IWallClock& device, engine::IHttp& http, const TimeSettings& settings,
                              engine::Diagnostics& diagnostics));

    TimeData& TimeStorageData() override { return *_record; }
    engine::Event<std::int64_t>& OnTimeInitialized() override { return _onTimeInitialized; }

private:
    void GetCurrentTime(ITimeGetter& getter, std::function<void(DateTime)> callback);
    engine::Routine Interval(double seconds);
    engine::Routine TicksLoop();
    void InitTime();
    void SyncTime();

    storage::IDataStorageService& _storage;
    startup::ICoroutineRunner& _runner;
    storage::FirstPlayChecker& _firstPlay;
    storage::ILifecycle& _lifecycle;
    const engine::IWallClock& _device;
    engine::Diagnostics& _diagnostics;
    std::shared_ptr<TimeData> _record;
    DeviceTimeGetter _deviceGetter;
    ServerTimeGetter _serverGetter;
    engine::Event<std::int64_t> _onTimeInitialized;
};

}  // namespace core::clock
