/*
 * Plays from the start of the game to the map against the embedded server, then reads back the
 * analytics file the game wrote. The fixture prepares the server's configuration, Events parses
 * the file and Keys lists an object's members. Ordered JSON is used because the library's default
 * type sorts keys and would hide the order under test.
 */
#include <nlohmann/json.hpp>

#include "support/GameFixture.h"

namespace velo {
namespace {

using namespace testing;

/// The game with its embedded server, whose remote configuration puts the player in test group "B".
class AnalyticsFile : public GameFixture {
protected:
    // Done in the constructor, so the options and the server's file are in place before a test
    // calls Start.
    AnalyticsFile() {
        options.game.backend = Options::Backend::Embedded;
        std::filesystem::create_directories(data.Location() / "services");
        WriteFileAtomically(data.Location() / "services" / "remote-config.json", R"({"Bucket": "B"})");
    }

    /// Each line of "analytics.jsonl" that names an event, in its own order.
    std::vector<nlohmann::ordered_json> Events() const {
        std::vector<nlohmann::ordered_json> events;
        // A file that cannot be read counts as empty text and yields no events.
        for (const std::string& line : Split(ReadFile(data.Location() / "analytics.jsonl").value_or(""), '\n')) {
            // With exceptions turned off, a line that does not parse, such as an empty one,
            // becomes a discarded value. Its contains call returns false, so the line is skipped.
            auto json = nlohmann::ordered_json::parse(line, nullptr, false);
            if (json.contains("event")) events.push_back(std::move(json));
        }
        return events;
    }
};

std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST_F(AnalyticsFile, WritesTheTestGroupInLowerCaseAndTheParametersInTheOrderTheyWereGiven) {
    Start();
    Do(R"(skip-onboarding
until analytics has bucket 20
until text "CLICK OR TAP"
tap 0.5 0.2
until targets has NewGame 15
wait 1
tap object NewGame
until analytics has map_show_player_data 10)");
    std::vector<std::string> names;
    std::optional<nlohmann::ordered_json> playerData, bucket;
    for (const nlohmann::ordered_json& event : Events()) {
        names.push_back(event["event"]);
        if (event["event"] == "map_show_player_data") playerData = event["parameters"];
        if (event["event"] == "bucket") bucket = event["parameters"];
    }
    // The configuration says "B", but both the event's name and its parameter must carry "b".
    EXPECT_THAT(names, AllOf(testing::Contains("bucket_b"), Not(testing::Contains("Bucket_B"))));
    ASSERT_TRUE(bucket.has_value());
    EXPECT_EQ(bucket->dump(), R"({"bucket":"b"})");
    ASSERT_TRUE(playerData.has_value());
    EXPECT_THAT(Keys(*playerData), ElementsAre("playerid", "unlock_level", "gas_caps", "keys", "engine_parts", "boosts",
                                               "character", "motorcycle"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace velo
