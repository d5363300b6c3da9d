/*
 * Runs real calls against a loopback server and checks what counts as success, and that completion
 * waits for the main queue. `Fetch` starts a call, waits until a job is pending, and has `Deliver`
 * run it before reading the reply. The last test skips `Fetch`, because it needs calls that die
 * before delivery.
 */
#include <gmock/gmock.h>

#include "platform/net/HttpCall.h"
#include "platform/system/MainQueue.h"
#include "support/LoopbackServer.h"

namespace velo {
namespace {

using namespace std::chrono_literals;
using namespace testing;

void Deliver() {
    MainQueue::Drain([](MainQueue::Job& job) { job(); });
}

HttpReply Fetch(HttpRequest request) {
    const HttpCall call(std::move(request));
    EXPECT_TRUE(MainQueue::WaitForPending(10s));
    // Has to come before `Deliver`: a job is already pending here, yet the call must not count as
    // done until that job runs.
    EXPECT_FALSE(call.Done()) << "it completed outside the main loop";
    Deliver();
    return call.Reply();
}

TEST(HttpCall, CarriesAnyBytesBothWays) {
    // The explicit length keeps the zero byte; without it the text would end after "a".
    const std::string bytes("a\0b", 3);
    LoopbackServer server([&](const std::string&) { return LoopbackServer::Reply(200, bytes); });
    const HttpReply reply = Fetch({.url = server.Url() + "/put?name=" + EscapeForUrl("a/b &c"),
                                   .method = "POST",
                                   .headers = {"Content-Type: application/json"},
                                   .body = bytes});
    EXPECT_TRUE(reply.Succeeded());
    EXPECT_EQ(reply.body, bytes);
    // The slash, space and ampersand must arrive escaped, since a bare "&" would begin another
    // parameter.
    EXPECT_THAT(server.Requests(), ElementsAre(AllOf(StartsWith("POST /put?name=a%2Fb%20%26c "),
                                                     HasSubstr("application/json"), EndsWith(bytes))));
}

TEST(HttpCall, EverythingButAWholeSuccessfulReplyFails) {
    // The second body is 101 bytes against a limit of 100, the fourth reply promises 50 bytes and
    // sends 9, and `nullopt` leaves the call to its 300 ms timeout.
    const std::optional<std::string> answers[] = {
        LoopbackServer::Reply(500, "sorry"),
        LoopbackServer::Reply(200, std::string(101, 'x')),
        "HTTP/1.1 302 -\r\nLocation: /elsewhere\r\n\r\n",
        "HTTP/1.1 200 -\r\nContent-Length: 50\r\n\r\ncut short",
        "rubbish",
        std::nullopt,
    };
    for (const auto& answer : answers) {
        LoopbackServer server([&](const std::string&) { return answer; });
        EXPECT_FALSE(Fetch({.url = server.Url(), .timeout = 300ms, .maxReplyBytes = 100}).Succeeded())
            << answer.value_or("silence");
    }
    EXPECT_THAT(Fetch({.url = "file:///etc/passwd"}), FieldsAre(0, "", Not("")));
    EXPECT_FALSE(Fetch({.url = "/updateFile"}).Succeeded());
}

TEST(HttpCall, OneThatIsDestroyedNeverCompletesAndHoldsNothingUp) {
    LoopbackServer hanging([](const std::string&) { return std::nullopt; });
    LoopbackServer prompt([](const std::string&) { return LoopbackServer::Reply(200, ""); });
    const auto complain = [](const HttpReply&) { ADD_FAILURE(); };
    const auto start = std::chrono::steady_clock::now();
    {
        const HttpCall answered({.url = prompt.Url()}, complain);
        // Gives the first call time to queue its completion, so that it is destroyed with a job
        // pending, while the second is destroyed still waiting for its answer.
        MainQueue::WaitForPending(10s);
        const HttpCall waiting({.url = hanging.Url(), .timeout = 60s}, complain);
    }
    EXPECT_TRUE(MainQueue::WaitForPending(0s));
    // Well under the 60 s timeout, so a destructor that waited for the hanging server would fail
    // here, even after the wait of up to 10 s above.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
    // Runs what the destroyed call left in the queue; `complain` fails the test if it is reached.
    Deliver();
}

}  // namespace
}  // namespace velo
