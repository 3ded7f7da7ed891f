/*
 * Keeps the current, last-close and launch times in one stored record. Construction starts the
 * periodic server request, then InitTime loads the record, fills it from the device clock,
 * announces the time and starts TicksLoop. That loop refreshes the current time from the device
 * and saves at intervals. All routines share _record, so it must be loaded before any of them
 * writes to it.
 */
#include "core/clock/TimeService.h"

namespace core::clock {

TimeService::TimeService(storage::IDataStorageService& storage, startup::ICoroutineRunner& runner,
                         storage::FirstPlayChecker& firstPlay, storage::ILifecycle& lifecycle,
                         const engine::IWallClock& device, engine::IHttp& http, const TimeSettings& settings,
                         engine::Diagnostics& diagnostics)
    : _storage(storage),
      _runner(runner),
      _firstPlay(firstPlay),
      _lifecycle(lifecycle),
      _device(device),
      _diagnostics(diagnostics),
      _deviceGetter(device),
      _serverGetter(&http, settings.url, device) {
    // Interval waits before its first request, which leaves InitTime to set _record first.
    _runner.StartCoroutine(*this, Interval(SyncInterval));
    InitTime();
}

void TimeService::GetCurrentTime(ITimeGetter& getter, std::function<void(DateTime)> callback) {
    // A failure asks the device instead, which always answers.
    auto fallback = [this, callback] { _runner.StartCoroutine(*this, _deviceGetter.GetCurrentTime(callback, {})); };
    _runner.StartCoroutine(*this, getter.GetCurrentTime(callback, fallback));
}

engine::Routine TimeService::Interval(double seconds) {
    while (true) {
        auto wait = engine::RealSeconds(seconds);
        co_await wait;
        SyncTime();
    }
}

void TimeService::InitTime() {
    _record = _storage.GetData<TimeData>(TimeDataKey);
    _record->SetDeviceClock(&_device);
    // Must come before CurrentTime is overwritten: the value left by the previous run becomes the
    // last close time. The device clock is set first because a new record has no entry to read.
    _record->WriteDateTime(TimeData::LastCloseTimeName, _record->ReadDateTime(TimeData::CurrentTimeName));
    GetCurrentTime(_deviceGetter, [this](DateTime now) {
        _record->WriteDateTime(TimeData::CurrentTimeName, now);
        _record->WriteDateTime(TimeData::TimeOpenAppName, now);
        if (_firstPlay.IsFirstPlay()) {
            // On a first play both times are equal, so the time away counts as zero.
            _record->WriteDateTime(TimeData::LastCloseTimeName, now);
        }
        _storage.SetData<TimeData>(TimeDataKey, _record, storage::SaveMode::Save);
        _onTimeInitialized.Raise(_record->CurrentTimeInSeconds());
        _runner.StartCoroutine(*this, TicksLoop());
    });
}

engine::Routine TimeService::TicksLoop() {
    int ticks = 0;
    while (true) {
        co_await engine::NextFrame();
        _record->WriteDateTime(TimeData::CurrentTimeName, DateTime::FromUnixMillis(_device.UtcNow()));
        _storage.SetData<TimeData>(TimeDataKey, _record, storage::SaveMode::NotSave);
        // A round spans two frames, so a TicksPerSave of 30 would save every 60 frames; the other
        // rounds pass the record on with NotSave.
        if (++ticks == TicksPerSave) {
            ticks = 0;
            _record->WriteDateTime(TimeData::LastCloseTimeName, _record->ReadDateTime(TimeData::CurrentTimeName));
            _storage.SetData<TimeData>(TimeDataKey, _record, storage::SaveMode::Save);
        }
        co_await engine::NextFrame();
    }
}

void TimeService::SyncTime() {
    GetCurrentTime(_serverGetter, [this](DateTime now) {
        _record->WriteDateTime(TimeData::CurrentTimeName, now);
        if (_diagnostics.LogEnabled()) {
            _diagnostics.Log("(TimeTest) Time was synchronised: " + std::to_string(now.TotalSeconds()));
        }
    });
}

}  // namespace core::clock
