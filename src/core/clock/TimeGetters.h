#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/clock/DateTime.h"
#include "engine/platform/IHttp.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"

namespace core::clock {

/// A source of the present UTC time. Its routine ends by calling exactly one of the two callbacks.
class ITimeGetter {
public:
    virtual ~ITimeGetter() = default;
    virtual engine::Routine GetCurrentTime(std::function<void(DateTime)> callback, std::function<void()> error) = 0;
};

/// The device's clock: answers in its first step, so synchronously inside the call that starts it.
class DeviceTimeGetter : public ITimeGetter {
public:
    explicit DeviceTimeGetter(const engine::IWallClock& device) : _device(device) {}
    engine::Routine GetCurrentTime(std::function<void(DateTime)> callback, std::function<void()> error) override;

private:
    const engine::IWallClock& _device;
};

/// A public time endpoint, asked with one GET whose JSON answer holds "currentFileTime". The answer is corrected by
/// the device time that passed while waiting. No address, a failed or slow request (over `Timeout`), an answer that
/// is not JSON or whose time is missing or out of range all count as failure.
class ServerTimeGetter : public ITimeGetter {
public:
    static constexpr double Timeout = 8;

    ServerTimeGetter(engine::IHttp* http, std::string url, const engine::IWallClock& device)
        : _http(http), _url(std::move(url)), _device(device) {}
    engine::Routine GetCurrentTime(std::function<void(DateTime)> callback, std::function<void()> error) override;

    /// The time an answer's text carries, or none.
    static std::optional<DateTime> ReadAnswer(const std::string& body);

private:
    engine::IHttp* _http;
    std::string _url;
    const engine::IWallClock& _device;
};

}  // namespace core::clock
