#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "platform/formats/Json.h"
#include "support/BackendProcess.h"
#include "support/Programs.h"
#include "support/RecordingProxy.h"

namespace velo {
namespace {

using namespace testing;

/// From the title's menu to the Spoked wheels of the store, which tries them on.
constexpr std::string_view kToTheWheels = R"(tap 0.5 0.2
until targets has Store 15
wait 1
tap object Store
until text MOTORCYCLES 5
wait 1.6
tap text WHEELS
wait 0.5
tap text Spoked
)";

/// Buys the Spoked wheels for 200 of the player's 1,000 gas caps, which puts them on the bike.
constexpr std::string_view kBuySpoked = R"(tap text BUY
wait 0.5
expect gasCaps == 800
)";

/// Buys the Spoked wheels and then the Disc ones for 600 within the same second of play, as a quick player does.
constexpr std::string_view kBuySpokedAndDisc = R"(wait 0.3
tap text BUY
wait 0.1
tap text Disc
wait 0.1
tap text BUY
wait 0.3
expect gasCaps == 200
)";

constexpr std::string_view kBackToTheTitle = "tap object \"Back Button\"\nuntil targets has NewGame 5\nwait 5\n";

/// Once the cloud copy has been fetched and merged at the next launch: the balance and the bike, then the store's
/// texts for the Spoked wheels and for the Disc ones.
constexpr std::string_view kRelaunched = R"(until text "CLICK OR TAP"
wait 5
dump gasCaps bike
{}wait 0.5
dump texts
tap text Disc
wait 0.5
dump texts
)";

struct Purchase {
    Json relaunched, spoked, disc;
    std::vector<RecordingProxy::Request> requests;
};

/// What the proxy does to the record updates that hold the gas caps, from the `nth` one on.
struct Fault {
    int nth = 1;
    /// Every write after that one fails too, until the next launch reads the record.
    bool failUntilRelaunch = false;
    /// That one is held, neither passed on nor answered, until the next launch reads the record: the game quits while
    /// it waits.
    bool unanswered = false;
};

std::string Described(const std::vector<RecordingProxy::Request>& requests) {
    std::string text;
    for (const auto& request : requests) {
        text +=
            fmt::format("{} {} {} {}\n", request.status, request.method, request.target, request.body.substr(0, 300));
    }
    return text;
}

/// Two launches on one data folder against a real backend, the first of which buys and then does `afterPurchase`.
Purchase BuyWithFailedWrites(std::string_view purchases, std::string_view afterPurchase, Fault fault) {
    const BackendProcess backend;
    std::atomic<bool> failed = false, failing = false, relaunched = false;
    std::atomic<int> seen = 0;
    RecordingProxy proxy(backend.Port(), [&](const RecordingProxy::Request& request) -> std::optional<int> {
        if (request.method == "GET" && request.target.starts_with("/db/")) {
            relaunched = failed.load();
            failing = false;
        }
        const bool write = request.method == "PATCH" || request.method == "PUT";
        if (write && failing) return 500;
        if (request.method != "PATCH" || !Contains(request.body, "\"gasCaps\"") || ++seen != fault.nth)
            return std::nullopt;
        failed = true;
        failing = fault.failUntilRelaunch;
        for (int wait = 0; fault.unanswered && !relaunched && wait < 600; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 500;
    });
    const std::string script = fmt::format(R"sh(
cat >buy.script <<'END'
skip-onboarding
unlock-level 30
give 1000:GasCaps
until text "CLICK OR TAP"
wait 3
{}{}{}
END
cat >relaunch.script <<'END'
{}
END
drive() {{ velostrand-drive --real-time --now 2027-01-04T12:00:00 --data-dir player --backend {} "$1"; }}
drive buy.script >/dev/null && drive relaunch.script
)sh",
                                           kToTheWheels, purchases, afterPurchase,
                                           fmt::format(fmt::runtime(kRelaunched), kToTheWheels), proxy.Url());
    const ProgramResult result = RunProgram(script);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(failed) << "no such record update:\n" << Described(proxy.Requests());
    const std::vector<std::string> lines = Split(result.out, '\n');
    Purchase purchase{.requests = proxy.Requests()};
    if (lines.size() >= 3) {
        purchase.relaunched = ParseJson(lines[0]);
        purchase.spoked = ParseJson(lines[1]);
        purchase.disc = ParseJson(lines[2]);
    }
    return purchase;
}

/// The balance and the wheels on the bike after the relaunch, and whether the store still sells each of the two.
void ExpectAfterTheRelaunch(const Purchase& purchase, int gasCaps, const char* wheels, bool ownsDisc) {
    EXPECT_EQ(purchase.relaunched["gasCaps"], gasCaps) << Described(purchase.requests);
    EXPECT_THAT(purchase.relaunched["bike"].get<std::string>(), HasSubstr(wheels));
    EXPECT_THAT(purchase.spoked["texts"], Not(testing::Contains("BUY"))) << purchase.spoked["texts"].dump();
    EXPECT_THAT(purchase.disc["texts"], testing::Contains("BUY").Times(ownsDisc ? 0 : 1))
        << purchase.disc["texts"].dump();
}

TEST(CloudCopy, APurchaseWhoseWriteFailedIsStillOwnedAfterTheNextWriteAndARelaunch) {
    // Going back to the title saves the loadout a moment after the purchase, before its write has been answered.
    ExpectAfterTheRelaunch(BuyWithFailedWrites(kBuySpoked, kBackToTheTitle, {}), 800, "PatriotWheelsSpoked", false);
}

// In the cases below the first purchase's write succeeds, and the second's, which carries the same whole seconds of
// play unless the game counts ahead, is the last that the game sends.

TEST(CloudCopy, TwoPurchasesInOneSecondAreBothOwnedAfterTheSecondWriteFailedAndARelaunch) {
    ExpectAfterTheRelaunch(BuyWithFailedWrites(kBuySpokedAndDisc, kBackToTheTitle, {.nth = 2}), 200,
                           "PatriotWheelsDisc", true);
}

TEST(CloudCopy, APurchaseIsStillOwnedWhenTheGameQuitsBeforeAnotherWriteSucceeds) {
    for (const bool unanswered : {false, true}) {
        SCOPED_TRACE(unanswered ? "the write is still waiting at the quit" : "the write failed");
        ExpectAfterTheRelaunch(
            BuyWithFailedWrites(kBuySpokedAndDisc, "", {.nth = 2, .failUntilRelaunch = true, .unanswered = unanswered}),
            200, "PatriotWheelsDisc", true);
    }
}

/// The requests of each launch, each as "METHOD target" with the player's key as KEY.
std::vector<std::vector<std::string>> Launches(const std::vector<RecordingProxy::Request>& requests) {
    std::vector<std::vector<std::string>> launches;
    std::string key;
    for (const auto& request : requests) {
        if (request.target == "/remoteConfig") launches.emplace_back();
        if (launches.empty()) continue;
        if (key.empty() && request.target.starts_with("/db/players/")) key = request.target.substr(12);
        std::string seen = request.method + " " + request.target;
        if (!key.empty()) seen = Replace(seen, key, "KEY");
        if (seen.starts_with("GET /updateFile")) seen = seen.substr(0, seen.find('&'));
        launches.back().push_back(seen);
    }
    return launches;
}

TEST(CloudCopy, EachLaunchSendsItsStartUpRequestsOnceAndAsksForAnOpponentOnlyAfterTheSignIn) {
    const BackendProcess backend;
    RecordingProxy proxy(backend.Port());
    const ProgramResult result = RunProgram(fmt::format(R"sh(
printf 'skip-onboarding\nwait 20\n' >first.script
printf 'wait 20\n' >second.script
drive() {{ velostrand-drive --now 2027-01-04T12:00:00 --data-dir player --backend {} "$1"; }}
drive first.script && drive second.script
)sh",
                                                        proxy.Url()));
    ASSERT_EQ(result.status, 0) << result.err;
    const auto launches = Launches(proxy.Requests());
    ASSERT_EQ(launches.size(), 2u) << Described(proxy.Requests());
    for (const auto& requests : launches) {
        const std::string all = Join(requests, "\n");
        for (const char* once :
             {"POST /signIn", "POST /signInWithCustomToken", "GET /db/players/KEY", "GET /updateFile?file=items",
              "GET /updateFile?file=challenges", "GET /updateFile?file=rewards"}) {
            EXPECT_EQ(std::ranges::count(requests, once), 1) << once << " in\n" << all;
        }
        const auto signedIn = std::ranges::find(requests, "POST /signInWithCustomToken");
        const auto opponent = std::ranges::find_if(
            requests, [](const std::string& request) { return request.starts_with("GET /selectRandomGhost"); });
        EXPECT_LT(signedIn - requests.begin(), opponent - requests.begin()) << all;
        EXPECT_THAT(requests, Each(Not(HasSubstr("playerId=none")))) << all;
        // Nothing is written before the record has been read and merged.
        const auto read = std::ranges::find(requests, "GET /db/players/KEY");
        EXPECT_TRUE(std::all_of(requests.begin(), read, [](const std::string& request) {
            return !request.starts_with("PUT") && !request.starts_with("PATCH");
        })) << all;
    }
    // The second launch finds the record, and its merge and the refreshes of the career's goals that follow it make
    // one whole write.
    EXPECT_EQ(std::ranges::count(launches[1], "PUT /db/players/KEY"), 1) << Join(launches[1], "\n");
}

}  // namespace
}  // namespace velo
