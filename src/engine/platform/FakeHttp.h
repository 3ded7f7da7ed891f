#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IHttp.h"

namespace engine {

/// HTTP for tests and play scripts: requests wait until the test answers them, or until the responder does.
/// Answers are delivered from `Poll`, like the real one's, never from inside `Get`.
class FakeHttp : public IHttp {
public:
    struct Request {
        std::uint64_t id = 0;
        std::string url;
        double timeoutSeconds = 0;
    };

    /// Answers each new request, on the next poll; returning nothing leaves it waiting for `Answer`.
    std::function<std::optional<HttpResponse>(const std::string& url)> responder;

    std::uint64_t Get(const std::string& url, double timeoutSeconds, Callback callback) override {
        const std::uint64_t id = _nextId++;
        _waiting.emplace(id, Waiting{{id, url, timeoutSeconds}, std::move(callback), std::nullopt});
        if (responder) {
            if (std::optional<HttpResponse> response = responder(url)) {
                Answer(id, std::move(*response));
            }
        }
        return id;
    }

    void Cancel(std::uint64_t request) override { _waiting.erase(request); }

    void Poll() override {
        std::vector<std::uint64_t> ready;
        for (const auto& [id, waiting] : _waiting) {
            if (waiting.answer) {
                ready.push_back(id);
            }
        }
        for (std::uint64_t id : ready) {
            auto found = _waiting.find(id);
            if (found == _waiting.end()) {
                continue;  // cancelled by an earlier callback
            }
            Waiting done = std::move(found->second);
            _waiting.erase(found);
            done.callback(*done.answer);
        }
    }

    /// Gives a waiting request its answer, delivered on the next poll.
    void Answer(std::uint64_t request, HttpResponse response) {
        auto found = _waiting.find(request);
        if (found != _waiting.end()) {
            found->second.answer = std::move(response);
        }
    }

    /// Requests not yet delivered, oldest first.
    std::vector<Request> Pending() const {
        std::vector<Request> pending;
        for (const auto& [id, waiting] : _waiting) {
            pending.push_back(waiting.request);
        }
        return pending;
    }

private:
    struct Waiting {
        Request request;
        Callback callback;
        std::optional<HttpResponse> answer;
    };
    std::uint64_t _nextId = 1;
    std::map<std::uint64_t, Waiting> _waiting;
};

}  // namespace engine
