#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/IHttp.h"

namespace engine {

/// The game's HTTP: GET requests on curl's multi interface, advanced a little by every `Poll`, so that a frame
/// never waits on the network. Each request carries its own timeout; only http and https are spoken, redirects
/// included. Answers are handed out one by one from `Poll`; a callback that throws leaves the rest for the next one.
class CurlHttp : public IHttp {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::uint64_t Get(const std::string& url, double timeoutSeconds, Callback callback) override;
    void Cancel(std::uint64_t request) override;
    void Poll() override;

    /// Requests started and not yet answered or cancelled.
    std::size_t InFlight() const { return _requests.size(); }

private:
    struct Request;
    struct Answer {
        std::uint64_t id = 0;
        Callback callback;
        HttpResponse response;
    };

    void Finish(std::uint64_t id, HttpResponse response);

    void* _multi = nullptr;
    std::uint64_t _nextId = 1;
    std::map<std::uint64_t, std::unique_ptr<Request>> _requests;
    std::deque<Answer> _answers;
};

}  // namespace engine
