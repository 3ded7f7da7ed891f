/*
 * Exercises the HTTP client against a server on the loopback interface, and the fake client with
 * no network at all, under the same contract. Get hands back an id and delivers nothing by itself;
 * callbacks run from Poll, and Cancel withholds the one for its id. The real client therefore
 * needs a loop of Poll and short sleeps, while the fake is answered by its responder or by hand
 * and then polled once. A request that ends without any HTTP answer reports status 0 and an error
 * text, unlike a 404, which is an answer.
 */
#include "engine/platform/CurlHttp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FakeHttp.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using testing_support::DeadPort;
using testing_support::LoopbackServer;

TEST(CurlHttp, AnswersEachRequestOnceFromPoll) {
    LoopbackServer server;
    CurlHttp http;
    std::map<std::string, std::vector<HttpResponse>> answers;
    // The name is captured by copy because the callback outlives the argument. Answers are
    // gathered in a vector so that a repeated delivery shows as a size of 2.
    auto record = [&](const std::string& name) {
        return [&answers, name](const HttpResponse& response) { answers[name].push_back(response); };
    };
    http.Get(server.Url("/good"), 5, record("good"));
    http.Get(server.Url("/missing"), 5, record("missing"));
    http.Get(server.Url("/garbage"), 5, record("garbage"));
    // The limit of 0.3 makes this request fail; the later one for the same path has 5 and is ended
    // by Cancel instead.
    http.Get(server.Url("/slow"), 0.3, record("slow"));
    http.Get("http://127.0.0.1:" + std::to_string(DeadPort()) + "/good", 5, record("dead"));
    http.Get("file:///etc/passwd", 5, record("file"));
    const std::uint64_t cancelled = http.Get(server.Url("/slow"), 5, record("cancelled"));
    EXPECT_TRUE(answers.empty()) << "nothing is delivered from inside Get";
    http.Cancel(cancelled);

    // The deadline turns a request that is not answered into failed expectations rather than a
    // test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (http.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Polling once more after the last answer gives a duplicate, or an answer to the cancelled
    // request, the chance to show up in the counts.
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
        // Started from inside a callback, just before it throws. The sum tells the outcomes apart:
        // 1 for the outer answer plus 10 for a good inner one is 11, while a failed inner one
        // gives 101.
        http.Get(server.Url("/good"), 5, [&](const HttpResponse& response) { answered += response.Ok() ? 10 : 100; });
        throw std::runtime_error("listener failed");
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answered < 11 && std::chrono::steady_clock::now() < deadline) {
        // Catching here keeps the loop going, since the inner request still has to be delivered by
        // a later Poll.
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
    // Cancelled after its answer was given but before Poll, the request must still stay silent.
    http.Cancel(dropped);
    http.Poll();
    EXPECT_EQ(got, (std::vector<std::string>{"from responder", "by hand"}));
    EXPECT_TRUE(http.Pending().empty());
}

}  // namespace
}  // namespace engine
