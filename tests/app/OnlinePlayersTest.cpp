/*
 * Runs shell scripts that bring a real backend and several player profiles together, and judges
 * them by the lines they print. Each test joins kServer, which starts the server and sets `$url`,
 * with steps of its own, so those steps can count on a server that is already listening. Game
 * dumps and HTTP replies are printed as one JSON value a line under "== NAME" headings, from which
 * Section picks out one step's lines. The order within a script matters, since each step works on
 * what earlier ones left on the server.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "platform/formats/Json.h"
#include "support/Programs.h"

namespace velo {
namespace {

/// Starts one `velostrand-backend` on a free port with no shipped ghosts, so that the only ghost it has is the one
/// that the first profile uploads; `$url` is its address in `steps`. Each step's lines of standard output follow a
/// line "== NAME".
constexpr std::string_view kServer = R"sh(
mkdir no-ghosts
velostrand-backend --listen 0 --data-dir server --ghosts no-ghosts 2>server.err & server=$!
trap 'kill $server' EXIT
for i in $(seq 200); do grep -q listening server.err && break; sleep 0.05; done
url=http://127.0.0.1:$(sed -n 's/.*listening on [0-9.]*:\([0-9]*\)$/\1/p' server.err)
drive() { name=$1; shift; echo "== $name"; velostrand-drive --now 2027-01-04T12:00:00 --backend "$url" "$@"; }
)sh";

/// The JSON of every line after "== name".
std::vector<Json> Section(const std::string& out, std::string_view name) {
    std::vector<Json> lines;
    bool inside = false;
    for (const std::string& line : Split(out, '\n')) {
        if (line.starts_with("== ")) {
            // Every heading sets this anew, so a section ends at the next heading, and lines
            // before the first heading belong to no section. For "== race", dropping the first
            // three characters leaves "race".
            inside = line.substr(3) == name;
        } else if (inside && !line.empty()) {
            lines.push_back(ParseJson(line));
        }
    }
    return lines;
}

TEST(OnlinePlayers, OneProfilesScoreRunIsRacedByAnotherAndADeletedSaveComesBackFromTheServer) {
    // The steps are passed as an argument and not as part of the format string, so the braces of
    // the shell code need no doubling.
    const std::string script = fmt::format("{}{}", kServer, R"sh(
printf 'skip-onboarding\ngive 500:GasCaps\nride ChallengeScore 1000 Score-100\nuntil riding 60\nautopilot close
until state == EndGame 200\nuntil text "CHALLENGE COMPLETE!" 30\nwait 5\ndump\n' >score.script
drive score --data-dir ann score.script | tee score.out
points=$(sed -n 's/.*"score":\([0-9]*\).*/\1/p' score.out)
printf 'skip-onboarding\nride PvP 1000\nuntil riding 60\nautopilot safe\nuntil z > 800 60\ndump
until state == EndGame 200\nuntil text "%spts" 40\ndump\n' "$points" >race.script
drive race --data-dir bob race.script
rm ann/Player.bsf ann/preferences.json
printf 'until completed has "Score-100" 30\nwait 2\ndump\n' >back.script
drive back --data-dir ann back.script
)sh");
    const ProgramResult result = RunProgram(script);
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<Json> score = Section(result.out, "score"), race = Section(result.out, "race"),
                            back = Section(result.out, "back");
    // The counts follow the `dump` commands of the scripts: one for "score", two for "race" (on
    // the road past z 800, then at the end) and one for "back". They are asserted because the
    // checks below index into these lists.
    ASSERT_EQ(score.size(), 1u);
    ASSERT_EQ(race.size(), 2u);
    ASSERT_EQ(back.size(), 1u);

    // The other profile raced the first one's run, which rode on the road beside it, for the score that it made.
    EXPECT_EQ(race[0]["gameType"], "PvP");
    // The first race dump is taken once the rider is past 800, so an opponent beyond 500 has been
    // moving along the road and not waiting at the start.
    EXPECT_GT(race[0]["opponentZ"].get<double>(), 500);
    const std::string toBeat = fmt::format("{}pts", score[0]["score"].get<int>());
    EXPECT_TRUE(std::ranges::count(race[1]["texts"], Json(toBeat)) > 0) << race[1]["texts"].dump();
    EXPECT_NE(race[1]["versus"], "0-0-0");

    // The third step deleted two files of the profile's data folder before it launched again, so
    // this balance has to come from the server's copy.
    EXPECT_EQ(back[0]["gasCaps"], score[0]["gasCaps"]);
    EXPECT_EQ(back[0]["onboarding"], "Completed");
}

// The setup's two uploads print their status codes before the "== others" heading, so Section
// leaves them out. Whether they were accepted shows under "== kept", where both uploads are read
// back after the other player's five attempts.
TEST(OnlinePlayers, OnePlayersTokenNeitherReadsNorWritesAnothersRecordNorReplacesTheirGhost) {
    const std::string script = fmt::format("{}{}", kServer, R"sh(
command -v curl >/dev/null || { echo "curl is missing" >&2; exit 1; }
signin() {
    curl -s -X POST "$url/signIn" -H 'Content-Type: application/json' \
        -d "{\"AuthCode\": \"$1-secret-of-enough-length\", \"PlayerId\": \"$1\", \"Name\": \"$1\"}"
}
field() { sed -n "s/.*\"$1\": *\"\([^\"]*\)\".*/\1/p"; }
status() { curl -s -o /dev/null -w '%{http_code}\n' "$@"; }
ann=$(signin ann); bob=$(signin bob)
annKey=$(echo "$ann" | field Key); annToken=$(echo "$ann" | field Token); bobToken=$(echo "$bob" | field Token)
record="$url/db/players/$annKey"
status -X PUT "$record" -H "Authorization: Bearer $annToken" -H 'Content-Type: application/json' -d '{"Coins": 5}'
slot=$(curl -s -X POST "$url/uploadGhostMetadata?version=60" -H "Authorization: Bearer $annToken" \
    -H 'Content-Type: application/json' -d "{\"character\": \"Hellcat\", \"motorcycle\": \"Zipper\", \
    \"skillLevel\": 1, \"environment\": \"1000\", \"playerName\": \"ann\", \"playerId\": \"$annKey\", \"score\": 50}")
ghost="$url/storage/Ghost%20Replays/60/$(echo "$slot" | field bucket)/$(echo "$slot" | field filename)"
status -X PUT "$ghost" -H "Authorization: Bearer $annToken" --data-binary "ann's run"
echo "== others"
status "$record" -H "Authorization: Bearer $bobToken"
status -X PUT "$record" -H "Authorization: Bearer $bobToken" -H 'Content-Type: application/json' -d '{"Coins": 0}'
status -X PATCH "$record" -H "Authorization: Bearer $bobToken" -H 'Content-Type: application/json' -d '{"Coins": 0}'
status -X PUT "$ghost" -H "Authorization: Bearer $bobToken" --data-binary "bob's run"
status -X POST "$url/uploadGhostMetadata?version=60" -H "Authorization: Bearer $bobToken" \
    -H 'Content-Type: application/json' -d "{\"playerId\": \"$annKey\", \"score\": 1, \"skillLevel\": 1}"
echo "== kept"
curl -s "$record" -H "Authorization: Bearer $annToken"; echo
curl -s "$ghost" | sed 's/.*/"&"/'
)sh");
    const ProgramResult result = RunProgram(script);
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<int> refused;
    // A bare status code such as 403 is a valid JSON number, which is why Section can parse these
    // lines too. They come in the order read, replace and patch the record, replace the ghost
    // file, and announce a ghost under the other player's key.
    for (const Json& code : Section(result.out, "others")) refused.push_back(code.get<int>());
    EXPECT_EQ(refused, (std::vector<int>{403, 403, 403, 403, 403}));
    const std::vector<Json> kept = Section(result.out, "kept");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], Json({{"Coins", 5}}));
    // The script's `sed` puts quotes around the file's content, so that it parses as a JSON
    // string.
    EXPECT_EQ(kept[1], "ann's run");
}

}  // namespace
}  // namespace velo
