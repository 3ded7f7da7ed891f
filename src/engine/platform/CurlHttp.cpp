/*
 * Runs HTTP GETs side by side on one curl multi handle that moves on only when polled. Get files a
 * transfer in `_requests`; Poll drives curl, and Finish turns each completed transfer into an
 * entry of `_answers`, which Poll then empties by running the callbacks. A transfer curl will not
 * take goes straight into `_answers`, so its failure also reaches the caller from Poll and not
 * from inside Get.
 */
#include "engine/platform/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

// Curl holds raw pointers to `body` and `error` while the transfer lives, so a request keeps one
// heap address, owned by `_requests`, until its easy handle is cleaned up.
struct CurlHttp::Request {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    Callback callback;
    std::string body;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

// Runs for each piece of a body as it arrives; returning anything but the byte count given would
// make curl abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Easy handles have to leave the multi handle before it is cleaned up. Callbacks still waiting
    // are dropped without being run.
    for (auto& [id, request] : _requests) {
        curl_multi_remove_handle(Multi(_multi), request->easy);
        curl_easy_cleanup(request->easy);
    }
    curl_multi_cleanup(Multi(_multi));
    curl_global_cleanup();
}

std::uint64_t CurlHttp::Get(const std::string& url, double timeoutSeconds, Callback callback) {
    auto request = std::make_unique<Request>();
    request->id = _nextId++;
    request->callback = std::move(callback);
    CURL* easy = curl_easy_init();
    request->easy = easy;
    // Kept between 1 ms and an hour: curl takes 0 for no timeout, so 0.0002 s, which rounds to 0,
    // becomes 1, while 2.5 s gives 2500.
    const long timeoutMillis = std::max(1L, static_cast<long>(std::lround(std::min(timeoutSeconds, 3600.0) * 1000)));
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMillis);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
    // Poll reads this id back to tell which request a completed transfer belongs to.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(request->id)));
    const std::uint64_t id = request->id;
    if (curl_multi_add_handle(Multi(_multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        _answers.push_back({id, std::move(request->callback), {0, {}, "cannot start the request"}});
        return id;
    }
    _requests.emplace(id, std::move(request));
    return id;
}

void CurlHttp::Cancel(std::uint64_t id) {
    auto found = _requests.find(id);
    if (found != _requests.end()) {
        curl_multi_remove_handle(Multi(_multi), found->second->easy);
        curl_easy_cleanup(found->second->easy);
        _requests.erase(found);
    }
    // A finished request has already left `_requests`, but its answer may still be queued when
    // another callback cancels it.
    std::erase_if(_answers, [id](const Answer& answer) { return answer.id == id; });
}

void CurlHttp::Finish(std::uint64_t id, HttpResponse response) {
    auto found = _requests.find(id);
    if (found == _requests.end()) {
        return;
    }
    Request& request = *found->second;
    // On a failed transfer this is whatever part of the body had arrived.
    response.body = std::move(request.body);
    _answers.push_back({id, std::move(request.callback), std::move(response)});
    curl_multi_remove_handle(Multi(_multi), request.easy);
    curl_easy_cleanup(request.easy);
    _requests.erase(found);
}

void CurlHttp::Poll() {
    if (!_requests.empty()) {
        int running = 0;
        curl_multi_perform(Multi(_multi), &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            void* priv = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &priv);
            const auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(priv));
            // Filled before Finish is called, since removing the easy handle invalidates `message`
            // and erasing the request frees its error buffer.
            HttpResponse response;
            if (message->data.result == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
                response.status = static_cast<int>(status);
            } else {
                const Request& request = *_requests.at(id);
                response.error = request.error[0] ? request.error : curl_easy_strerror(message->data.result);
            }
            Finish(id, std::move(response));
        }
    }
    // Answers leave the queue before their callback runs, so a callback may start or cancel requests.
    while (!_answers.empty()) {
        Answer answer = std::move(_answers.front());
        _answers.pop_front();
        if (answer.callback) {
            answer.callback(answer.response);
        }
    }
}

}  // namespace engine
