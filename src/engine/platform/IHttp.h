#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
    /// 0 when no answer came: no network, refused, timed out, cancelled.
    int status = 0;
    std::string body;
    std::string error;
    bool Ok() const { return status >= 200 && status < 300; }
};

/// Non-blocking HTTP GET. Answers are delivered on the main thread, from `Poll`, which the engine calls each frame;
/// a request never blocks a frame. The game build uses curl's multi interface; tests use a fake.
class IHttp {
public:
    virtual ~IHttp() = default;
    using Callback = std::function<void(const HttpResponse&)>;
    /// Starts a GET. The callback runs exactly once, unless the request is cancelled first.
    virtual std::uint64_t Get(const std::string& url, double timeoutSeconds, Callback callback) = 0;
    virtual void Cancel(std::uint64_t request) = 0;
    virtual void Poll() = 0;
};

}  // namespace engine
