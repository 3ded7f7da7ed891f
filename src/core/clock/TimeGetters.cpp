/*
 * Gets the present time from the device or from a JSON endpoint and hands it to a callback. The
 * server routine sends a request, suspends until the answer lands in a shared slot, and parses it
 * with ReadAnswer, which yields nothing for unusable text. Both a failed response and an unusable
 * answer lead to the error callback.
 */
#include "core/clock/TimeGetters.h"

#include <limits>

#include "engine/assets/Json.h"

namespace core::clock {

namespace {

/// The one member of the endpoint's answer that the clock reads.
struct ServerData {
    // Keeps this smallest value when the answer lacks the member, so ReadAnswer can tell absence
    // from a real number.
    std::int64_t currentFileTime = std::numeric_limits<std::int64_t>::min();
    void Describe(engine::Fields& f) { f("currentFileTime", currentFileTime); }
};

}  // namespace

engine::Routine DeviceTimeGetter::GetCurrentTime(std::function<void(DateTime)> callback, std::function<void()>) {
    // Called before the first suspension, so the caller need not wait a frame for the time.
    callback(DateTime::FromUnixMillis(_device.UtcNow()));
    co_await engine::NextFrame();
}

std::optional<DateTime> ServerTimeGetter::ReadAnswer(const std::string& body) {
    ServerData data;
    try {
        engine::json::Read(body, data, engine::json::ReadOptions{.strict = false, .source = "time answer"});
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (data.currentFileTime == std::numeric_limits<std::int64_t>::min()) {
        return std::nullopt;
    }
    return DateTime::FromFileTime(data.currentFileTime);
}

engine::Routine ServerTimeGetter::GetCurrentTime(std::function<void(DateTime)> callback, std::function<void()> error) {
    if (!_http || _url.empty()) {
        if (error) {
            error();
        }
        co_return;
    }
    const engine::UnixMillis sent = _device.UtcNow();
    // Shared by the request's callback, the wait condition and the release guard, so the slot
    // lives as long as any of them.
    auto response = std::make_shared<std::optional<engine::HttpResponse>>();
    const std::uint64_t request =
        _http->Get(_url, Timeout, [response](const engine::HttpResponse& answer) { *response = answer; });
    // Runs on every exit, including destruction of the suspended routine; once an answer is stored
    // it does nothing.
    struct Release {
        engine::IHttp* http;
        std::uint64_t request;
        std::shared_ptr<std::optional<engine::HttpResponse>> response;
        ~Release() {
            if (!response->has_value()) {
                http->Cancel(request);  // the routine ended early: no answer may arrive for it later
            }
        }
    } release{_http, request, response};
    auto answered = engine::Until([response] { return response->has_value(); });
    co_await answered;

    std::optional<DateTime> time = (*response)->Ok() ? ReadAnswer((*response)->body) : std::nullopt;
    if (!time) {
        if (error) {
            error();
        }
        co_return;
    }
    const engine::UnixMillis waited = _device.UtcNow() - sent;
    callback(time->AddMilliseconds(-waited));
}

}  // namespace core::clock
