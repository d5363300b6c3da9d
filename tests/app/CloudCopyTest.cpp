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
constexpr std::string_view kBuyWheels = R"(tap text BUY
wait 0.5
expect gasCaps == 800
)";

/// Once the cloud copy has been fetched and merged at the next launch.
constexpr std::string_view kRelaunched = R"(until text "CLICK OR TAP"
wait 5
dump gasCaps bike
)";

struct Purchase {
    Json relaunched, store;
    std::vector<RecordingProxy::Request> requests;
};

std::string Described(const std::vector<RecordingProxy::Request>& requests) {
    std::string text;
    for (const auto& request : requests) {
        text +=
            fmt::format("{} {} {} {}\n", request.status, request.method, request.target, request.body.substr(0, 300));
    }
    return text;
}

/// Two launches on one data folder against a real backend. The first record update that holds the gas caps fails,
/// and with `failUntilRelaunch` so does every write after it until the next launch reads the record.
Purchase BuyWithFailedWrites(std::string_view afterPurchase, bool failUntilRelaunch) {
    const BackendProcess backend;
    std::atomic<bool> failed = false, failing = false;
    RecordingProxy proxy(backend.Port(), [&](const RecordingProxy::Request& request) -> std::optional<int> {
        if (request.method == "GET" && request.target.starts_with("/db/")) failing = false;
        const bool write = request.method == "PATCH" || request.method == "PUT";
        if (write && failing) return 500;
        if (request.method == "PATCH" && Contains(request.body, "\"gasCaps\"") && !failed.exchange(true)) {
            failing = failUntilRelaunch;
            return 500;
        }
        return std::nullopt;
    });
    const std::string script =
        fmt::format(R"sh(
cat >buy.script <<'END'
skip-onboarding
unlock-level 5
give 1000:GasCaps
until text "CLICK OR TAP"
wait 3
{}{}{}
END
cat >relaunch.script <<'END'
{}{}wait 0.5
dump texts
END
drive() {{ velostrand-drive --real-time --now 2027-01-04T12:00:00 --data-dir player --backend {} "$1"; }}
drive buy.script >/dev/null && drive relaunch.script
)sh",
                    kToTheWheels, kBuyWheels, afterPurchase, kRelaunched, kToTheWheels, proxy.Url());
    const ProgramResult result = RunProgram(script);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(failed) << "no record update held the gas caps:\n" << Described(proxy.Requests());
    const std::vector<std::string> lines = Split(result.out, '\n');
    Purchase purchase{.requests = proxy.Requests()};
    if (lines.size() >= 2) {
        purchase.relaunched = ParseJson(lines[0]);
        purchase.store = ParseJson(lines[1]);
    }
    return purchase;
}

void ExpectThePurchaseKept(const Purchase& purchase) {
    EXPECT_EQ(purchase.relaunched["gasCaps"], 800) << Described(purchase.requests);
    EXPECT_THAT(purchase.relaunched["bike"].get<std::string>(), HasSubstr("PatriotWheelsSpoked"));
    // The wheels are the player's: the store offers no purchase of them.
    EXPECT_THAT(purchase.store["texts"], Not(testing::Contains("BUY"))) << purchase.store["texts"].dump();
}

TEST(CloudCopy, APurchaseWhoseWriteFailedIsStillOwnedAfterTheNextWriteAndARelaunch) {
    // Going back to the title saves the loadout a moment after the purchase, before its write has been answered.
    ExpectThePurchaseKept(
        BuyWithFailedWrites("tap object \"Back Button\"\nuntil targets has NewGame 5\nwait 5\n", false));
}

TEST(CloudCopy, APurchaseWhoseWriteFailedIsStillOwnedWhenTheGameQuitsBeforeAWriteSucceeds) {
    ExpectThePurchaseKept(BuyWithFailedWrites("wait 1\n", true));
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
