#include "engine/platform/CurlHttp.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FakeHttp.h"

namespace engine {
namespace {

/// A tiny HTTP server on loopback, one thread a connection. What it does depends on the path asked for:
/// `/good` answers 200 with a body, `/missing` 404, `/slow` never answers, `/garbage` sends bytes that are not HTTP.
class LoopbackServer {
public:
    LoopbackServer() {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_listener, 16);
        socklen_t length = sizeof address;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _acceptor = std::thread([this] { AcceptLoop(); });
    }
    ~LoopbackServer() {
        _stop = true;
        _acceptor.join();
        for (std::thread& connection : _connections) {
            connection.join();
        }
        close(_listener);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    bool Readable(int fd) const {
        pollfd waiting{fd, POLLIN, 0};
        return poll(&waiting, 1, 20) > 0;
    }

    void AcceptLoop() {
        while (!_stop) {
            if (Readable(_listener)) {
                const int fd = accept(_listener, nullptr, nullptr);
                if (fd >= 0) {
                    _connections.emplace_back([this, fd] { Serve(fd); });
                }
            }
        }
    }

    void Serve(int fd) {
        std::string request;
        char buffer[1024];
        while (!_stop && request.find("\r\n\r\n") == std::string::npos) {
            if (Readable(fd)) {
                const ssize_t got = read(fd, buffer, sizeof buffer);
                if (got <= 0) {
                    break;
                }
                request.append(buffer, static_cast<std::size_t>(got));
            }
        }
        const std::string path = request.substr(4, request.find(' ', 4) - 4);
        std::string answer;
        if (path == "/good") {
            answer = "HTTP/1.1 200 OK\r\nContent-Length: 13\r\nConnection: close\r\n\r\n1893456000000";
        } else if (path == "/missing") {
            answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope";
        } else if (path == "/garbage") {
            answer = "\x01\x02\x03 this is no answer at all\r\n\r\n";
        } else {
            while (!_stop) {  // slow: holds the connection and says nothing
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        if (!answer.empty()) {
            (void)!write(fd, answer.data(), answer.size());
        }
        close(fd);
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _acceptor;
    std::vector<std::thread> _connections;  // touched by the acceptor thread only, until it is joined
};

/// A port on loopback that nothing listens on.
int DeadPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

TEST(CurlHttp, AnswersEachRequestOnceFromPoll) {
    LoopbackServer server;
    CurlHttp http;
    std::map<std::string, std::vector<HttpResponse>> answers;
    auto record = [&](const std::string& name) {
        return [&answers, name](const HttpResponse& response) { answers[name].push_back(response); };
    };
    http.Get(server.Url("/good"), 5, record("good"));
    http.Get(server.Url("/missing"), 5, record("missing"));
    http.Get(server.Url("/garbage"), 5, record("garbage"));
    http.Get(server.Url("/slow"), 0.3, record("slow"));
    http.Get("http://127.0.0.1:" + std::to_string(DeadPort()) + "/good", 5, record("dead"));
    http.Get("file:///etc/passwd", 5, record("file"));
    const std::uint64_t cancelled = http.Get(server.Url("/slow"), 5, record("cancelled"));
    EXPECT_TRUE(answers.empty()) << "nothing is delivered from inside Get";
    http.Cancel(cancelled);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (http.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    http.Poll();

    ASSERT_EQ(answers["good"].size(), 1U);
    EXPECT_EQ(answers["good"][0].status, 200);
    EXPECT_EQ(answers["good"][0].body, "1893456000000");
    EXPECT_TRUE(answers["good"][0].Ok());
    ASSERT_EQ(answers["missing"].size(), 1U);
    EXPECT_EQ(answers["missing"][0].status, 404);
    EXPECT_FALSE(answers["missing"][0].Ok());
    for (const char* failed : {"garbage", "slow", "dead", "file"}) {
        SCOPED_TRACE(failed);
        ASSERT_EQ(answers[failed].size(), 1U);
        EXPECT_EQ(answers[failed][0].status, 0);
        EXPECT_FALSE(answers[failed][0].error.empty());
    }
    EXPECT_TRUE(answers["cancelled"].empty());
}

TEST(CurlHttp, CallbackMayStartAnotherRequestAndMayThrow) {
    LoopbackServer server;
    CurlHttp http;
    int answered = 0;
    http.Get(server.Url("/missing"), 5, [&](const HttpResponse&) {
        ++answered;
        http.Get(server.Url("/good"), 5, [&](const HttpResponse& response) { answered += response.Ok() ? 10 : 100; });
        throw std::runtime_error("listener failed");
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answered < 11 && std::chrono::steady_clock::now() < deadline) {
        try {
            http.Poll();
        } catch (const std::runtime_error&) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(answered, 11);
}

TEST(FakeHttp, DeliversOnPollWhatTheTestOrResponderAnswers) {
    FakeHttp http;
    std::vector<std::string> got;
    http.responder = [](const std::string& url) -> std::optional<HttpResponse> {
        if (url == "auto") {
            return HttpResponse{200, "from responder", {}};
        }
        return std::nullopt;
    };
    http.Get("auto", 1, [&](const HttpResponse& r) { got.push_back(r.body); });
    const std::uint64_t manual = http.Get("manual", 2, [&](const HttpResponse& r) { got.push_back(r.body); });
    const std::uint64_t dropped = http.Get("dropped", 2, [&](const HttpResponse& r) { got.push_back(r.body); });
    EXPECT_TRUE(got.empty());
    http.Poll();
    EXPECT_EQ(got, std::vector<std::string>{"from responder"});
    ASSERT_EQ(http.Pending().size(), 2U);
    EXPECT_EQ(http.Pending()[0].url, "manual");
    http.Answer(manual, {200, "by hand", {}});
    http.Answer(dropped, {200, "never", {}});
    http.Cancel(dropped);
    http.Poll();
    EXPECT_EQ(got, (std::vector<std::string>{"from responder", "by hand"}));
    EXPECT_TRUE(http.Pending().empty());
}

}  // namespace
}  // namespace engine
