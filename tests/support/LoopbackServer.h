#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A tiny HTTP server on loopback, one thread a connection. What it does depends on the path asked for: each path
/// of `answers` sends its text as it stands (a whole HTTP answer, or bytes that are none) and closes; any other
/// path holds the connection and never answers. By default `/good` answers 200 with a body, `/missing` 404, and
/// `/garbage` bytes that are not HTTP.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> answers = DefaultAnswers())
        : _answers(std::move(answers)) {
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

    static std::map<std::string, std::string> DefaultAnswers() {
        return {{"/good", Ok("1893456000000")},
                {"/missing", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope"},
                {"/garbage", "\x01\x02\x03 this is no answer at all\r\n\r\n"}};
    }
    /// A 200 answer with this body.
    static std::string Ok(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
               body;
    }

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
        const std::string path = request.size() > 4 ? request.substr(4, request.find(' ', 4) - 4) : std::string();
        auto found = _answers.find(path);
        const std::string answer = found == _answers.end() ? std::string() : found->second;
        if (answer.empty()) {
            while (!_stop) {  // slow: holds the connection and says nothing
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        if (!answer.empty()) {
            (void)!write(fd, answer.data(), answer.size());
        }
        close(fd);
    }

    std::map<std::string, std::string> _answers;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _acceptor;
    std::vector<std::thread> _connections;  // touched by the acceptor thread only, until it is joined
};

/// A port on loopback that nothing listens on.
inline int DeadPort() {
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

}  // namespace testing_support
