/*
 * Signs in over HTTP against a loopback server and checks which replies open a player's record and
 * which count as a failed login. An attempt starts a server, points the cloud's addresses at it,
 * logs in and runs frames until the login has ended either way. The events heard and the requests
 * received then tell what happened.
 */
#include "engine/core/Strings.h"
#include "game/persistence/Cloud.h"
#include "platform/system/MainQueue.h"
#include "support/LoopbackServer.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using namespace testing;
using CVN::Cloud;

/// A sign-in against a server that answers the first request with `signInReply`, and accepts any token.
class SignIn : public PlayerDataFixture {
protected:
    void SetUp() override {
        failed_ = Cloud::loginFailedEvent.Subscribe([this] { ++failures; });
        loggedIn_ =
            Cloud::loggedInEvent.Subscribe([this](bool, const std::string& key, auto&...) { keys.push_back(key); });
    }

    // An empty `signInReply` leaves the request unanswered. `host` redirects just the first step,
    // the one that carries the code.
    void Attempt(const std::optional<std::string>& signInReply, const std::string& host = "") {
        LoopbackServer server([signInReply](const std::string& request) -> std::optional<std::string> {
            // The token step has to be picked out first, as its path begins with the text of the
            // sign-in path.
            if (velo::Contains(request, "POST /signInWithCustomToken"))
                return LoopbackServer::Reply(200, R"({"Key": "ann"})");
            return signInReply;
        });
        DatabaseSettings& settings = Cloud::i()->databaseSettings;
        settings.playerAndroidAuthURL = (host.empty() ? server.Url() : host) + "/signIn";
        settings.customTokenURL = server.Url() + "/signInWithCustomToken";
        settings.editorDatabaseURL = server.Url() + "/db";
        Cloud::i()->LoginWithGooglePlay("p1", "Zoë", "the-code");
        RunUntilSettled();
        // Copied out because the server ends with this call.
        requests = server.Requests();
    }

    void RunUntilSettled() {
        // Replies come in real time, so each turn waits up to 5 ms for one before it runs a frame.
        // The bound of 1200 frames ends the loop if a login never finishes.
        for (int frame = 0; frame < 20 * 60 && Cloud::i()->LoggingIn(); ++frame) {
            MainQueue::WaitForPending(std::chrono::milliseconds(5));
            RunFrames(1);
        }
    }

    int failures = 0;
    // `keys` grows over several attempts, while `requests` holds those of the last one.
    std::vector<std::string> keys, requests;

private:
    Subscription failed_, loggedIn_;
};

TEST_F(SignIn, TakesTheTokenAndKeyAndOpensThePlayersRecord) {
    Attempt(LoopbackServer::Reply(200, R"({"Token": "t0k3n", "Key": "ann"})"));
    EXPECT_THAT(keys, ElementsAre("ann"));
    EXPECT_TRUE(Cloud::i()->LoggedIn());
    EXPECT_EQ(Cloud::i()->Token(), "t0k3n");
    ASSERT_NE(Cloud::i()->database, nullptr);
    ASSERT_THAT(requests, SizeIs(2));
    // Accented letters travel as escapes in an ASCII body.
    EXPECT_THAT(requests[0], HasSubstr(R"({"AuthCode":"the-code","PlayerId":"p1","Name":"Zo\u00eb"})"));
    EXPECT_THAT(requests[1], HasSubstr("t0k3n"));
}

// The key becomes part of a path such as `players/ann`, so an empty key or one with a slash is
// refused, as is a reply without a token.
TEST_F(SignIn, FailsOnAReplyThatCouldNotNameARecord) {
    for (const std::string body :
         {R"({"Token": "t0k3n"})", R"({"Token": "t0k3n", "Key": ""})", R"({"Token": "t0k3n", "Key": "../players"})",
          R"({"Token": "t0k3n", "Key": "a/b"})", R"({"Token": "", "Key": "ann"})", R"({"Key": "ann"})", "[1, 2]", "{}",
          "rubbish", ""}) {
        SCOPED_TRACE(body);
        failures = 0;
        Attempt(LoopbackServer::Reply(200, body));
        EXPECT_EQ(failures, 1);
        EXPECT_THAT(requests, SizeIs(1)) << "no token was tried";
        EXPECT_FALSE(Cloud::i()->LoggedIn());
        EXPECT_EQ(Cloud::i()->database, nullptr);
    }
    // The body is a valid one here, so it is the status alone that makes the login fail.
    Attempt(LoopbackServer::Reply(503, R"({"Token": "t0k3n", "Key": "ann"})"));
    EXPECT_FALSE(Cloud::i()->LoggedIn());
}

TEST_F(SignIn, GivesUpOnAServerThatHangsAndSendsNoCodeInTheClearToAnotherMachine) {
    Attempt(std::nullopt);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(Cloud::i()->LoggingIn());

    // The address is unencrypted and not on this machine, so the login fails before the code is
    // sent.
    Attempt(LoopbackServer::Reply(200, R"({"Token": "t0k3n", "Key": "ann"})"), "http://example.org");
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(requests, IsEmpty());
}

}  // namespace
}  // namespace velo
