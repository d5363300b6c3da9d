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

}  // namespace
}  // namespace velo
