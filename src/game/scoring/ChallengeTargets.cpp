/*
 * Turns the id of a challenge's target into the words and yes-or-no traits that describe it to the
 * player. Most lookups go through `Find` into one constant table, and words that depend on a count
 * then pass through `Inflect`. The speed target's "MPH" and the short units of
 * `RemainingDescription` are chosen by comparing ids in the methods instead, so a new target may
 * need a change there as well as a row. `RemainingDescription` and `GetUnitsLeft` also use the
 * manager's progress; the other methods depend on their arguments alone.
 */
#include "engine/core/Strings.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"

namespace velo {
namespace {

// Each trait is a bit of its own, so that a row can combine them with | and a method can test one
// with &. A further trait would take the next free bit, 16.
enum Trait : unsigned {
    kMultiplied = 1,
    kSounds = 2,
    kFlies = 4,       ///< Its completion text is shown above the rider.
    kCountsDown = 8,  ///< The HUD shows what is left.
};

/// In the three names of its unit, "+s" and "+es" are endings for the plural.
struct Target {
    std::string_view id;
    unsigned traits;
    // A row may stop early: the words it leaves out are empty views, and the methods then return
    // empty text.
    std::string_view action, unit, shortUnit, caption, completion;
};

// Shorthands for combinations that many rows share. `kPass` is 1 + 2 + 4 = 7, `kHit` is 3 and
// `kSpan` is 9.
constexpr unsigned kPass = kMultiplied | kSounds | kFlies, kHit = kMultiplied | kSounds,
                   kSpan = kMultiplied | kCountsDown;

// clang-format off
constexpr Target kTargets[] = {
    {"SCORE", kMultiplied, "Score", "Points", "Pts", "SCORE"},
    {"CLOSE_CALLS", kPass, "Get", "Close Call+s", "Close Call+s", "Close Call+s", "Close Call"},
    {"CLOSE_CALLS_CONSTRUCTION", kPass, "Close Call", "Construction Site+s", "Site+s", "Construction Site Close Call+s",
     "Construction Site"},
    {"CLOSE_CALLS_STALLED_CAR", kPass, "Close Call", "Stalled Car+s", "Car+s", "Stalled Car Close Call+s",
     "Stalled Car"},
    {"CLOSE_CALLS_BUS", kMultiplied, "Close Call", "Bus+es", "Bus+es", "", "Bus"},
    {"CLOSE_CALLS_HEAVY_EQUIPMENT_TRUCK", kPass, "Close Call", "Heavy Equipment Vehicle+s", "Vehicle+s",
     "Heavy Equipment Close Call+s", "Heavy Equipment Vehicles"},
    {"CLOSE_CALLS_VAN", kPass, "Close Call", "Van+s", "Van+s", "Van Close Call+s", "Van"},
    {"CLOSE_CALLS_POLICE_CAR", kPass, "Close Call", "Police Car+s", "Car+s", "Police Close Call+s", "Police Car"},
    {"CLOSE_CALLS_SEMI", kPass, "Close Call", "Semi Truck+s", "Truck+s", "Semi Close Call+s", "Semi Truck"},
    {"CLOSE_CALLS_PERFECT", kPass, "Get", "Perfect Close Call+s", "Perfect Close Call+s", "Perfect Close Call+s",
     "Perfect Close Call"},
    {"CLOSE_CALLS_PERFECT_CHAIN", kPass, "Get", "Perfect Close Call+s In A Row", "Perfect Close Call+s In A Row",
     "Perfect Close Call+s In A Row", "Perfect Close Call"},
    {"CLOSE_CALLS_TRICK", kMultiplied},
    {"DISTANCE_TRAVELED", kSpan, "Travel", "Mile+s", "Mi", "Miles"},
    {"DISTANCE_NO_SCORE", kSpan, "Travel", "Mile+s Without Scoring", "Mi", "Mile+s Without Scoring"},
    {"DISTANCE_TRAVELED_RAGDOLL", kSounds, "Crash and Fly", "Feet", "Feet", "Feet Flown"},
    {"ALIVE_TIME", kSpan, "Survive for", "Second+s", "Sec+s", "Alive Second+s"},
    {"BOOST_TIME", kSpan, "Boost for", "Second+s", "Sec+s", "Boost Second+s Left"},
    {"BOOST_TIME_AT_ONCE", kSpan, "Boost for", "Second+s In A Row", "Sec+s In A Row", "Boost Second+s Left"},
    {"SPEED_TARGET", 0, "Reach", "Speed Target", "Speed Target", "Speed Target"},
    {"SPEED_TARGET_NO_BOOST", 0},
    {"CRASH_INTO_SEMI", kMultiplied, "", "Semi Truck+s", "Truck+s"},
    {"CRASH_INTO_BUS", kHit, "Crash into", "Bus+es", "Bus+es", "Bus+es"},
    {"CRASH_INTO_HEAVY_EQUIPMENT_TRUCK", kHit, "Crash into", "Heavy Equipment Vehicle+s", "Vehicle+s",
     "Heavy Equipment Vehicle+s"},
    {"CRASH_INTO_VAN", kHit, "Crash into", "Van+s", "Van+s", "Van+s"},
    {"CRASH_INTO_POLICE_CAR", kHit, "Crash into", "Police Car+s", "Car+s", "Police Car+s"},
    {"COLLECT_BOOSTS", kHit, "Collect", "Boost+s", "Boost+s", "Boosts Collected", "Boost"},
    {"COLLECT_2X_MULTIPLIER", kSounds, "Collect", "2X Multiplier+s", "2X Multiplier+s", "2X Multiplier+s"},
    {"COLLECT_INVINCIBLE", kMultiplied},
    {"PASS_ROAD_BLOCK", kPass, "Pass", "Roadblocks", "Roadblocks", "Roadblocks", "Roadblock"},
    {"PASS_POLICE_CAR", kPass, "Pass", "Police Car+s", "Police Car+s", "Police Car Pass+es", "Police Car"},
    {"TRICK", kMultiplied},
    {"JUMP", kMultiplied, "Jumps", "Jump+s", "Jump+s", "Jump+s"},
    {"AIR_TIME", kSpan, "Spend", "Air Time", "Air Time", "Air Time"},
};
// clang-format on

const Target& Find(std::string_view id) {
    // Static because a reference to it is returned. It has no traits and no words, so an id
    // without a row answers false to the trait questions and gives empty texts, with no check
    // needed in the callers.
    static constexpr Target kUnknown{};
    const auto found = std::ranges::find(kTargets, id, &Target::id);
    return found == std::end(kTargets) ? kUnknown : *found;
}

// The singular drops the whole ending, the plural just its plus sign: "Bus+es" becomes "Bus" for 1
// and "Buses" for 2 or 0. The mark also works inside a phrase, as in "Perfect Close Call+s In A
// Row". Words without a mark, such as "Feet", stay the same for any count. A negative count takes
// the singular.
std::string Inflect(std::string_view words, int count) {
    return count == 1 || count < 0 ? Replace(Replace(words, "+es", ""), "+s", "") : Replace(words, "+", "");
}

}  // namespace

bool ChallengeManager::SupportsMultiplier(std::string_view targetType) { return Find(targetType).traits & kMultiplied; }

bool ChallengeManager::PlaysScoreSFX(std::string_view targetType) { return Find(targetType).traits & kSounds; }

bool ChallengeManager::ShowsCompletion(std::string_view targetType) { return Find(targetType).traits & kFlies; }

// Does not look at `kFlies`: "COLLECT_BOOSTS" has a text here although `ShowsCompletion` is false
// for it. The text is returned without inflection, so its row must not contain plural marks.
std::string ChallengeManager::CompletionText(const ChallengeInfo& challenge) {
    return std::string(Find(challenge.targetType).completion);
}

std::string ChallengeManager::ChallengeActionStr(std::string_view targetType) {
    return std::string(Find(targetType).action);
}

std::string ChallengeManager::ChallengeUnitStr(std::string_view targetType, int count) {
    return Inflect(Find(targetType).unit, count);
}

std::string ChallengeManager::ChallengeUnitSimpleStr(std::string_view targetType, int count) {
    return Inflect(Find(targetType).shortUnit, count);
}

std::string ChallengeManager::ScoreDisplayStr(std::string_view targetType, int count) {
    return Inflect(Find(targetType).caption, count);
}

std::string ChallengeManager::ChallengePostfix(std::string_view targetType) {
    return targetType == "SPEED_TARGET" ? "MPH" : "";
}

// With a target of 10 and a score of 4, a target that counts down gives "6" and others give
// "4/10". A score beyond a countdown's target gives "0", not a negative number. The speed target
// shows just the speed to reach, such as "60MPH", and ignores the score.
std::string ChallengeManager::ScoreFormat(std::string_view targetType, int targetScore, int score) {
    if (Find(targetType).traits & kCountsDown) return std::to_string(std::max(targetScore - score, 0));
    return targetType == "SPEED_TARGET" ? fmt::format("{}MPH", targetScore) : fmt::format("{}/{}", score, targetScore);
}

std::string ChallengeManager::RemainingDescription() const {
    if (!currentChallenge_) return "";
    const std::string& id = currentChallenge_->targetType;
    // Stays empty for ids not named below, which then show a bare number, as in "(3 to go)" beside
    // "(3mi to go)".
    std::string_view unit;
    if (id == "DISTANCE_TRAVELED" || id == "DISTANCE_NO_SCORE") unit = "mi";
    if (id == "SPEED_TARGET") unit = "mph";
    if (id == "ALIVE_TIME" || id == "BOOST_TIME") unit = "s";
    return fmt::format("({}{} to go)", GetPointsLeftForCurrentChallenge(), unit);
}

// Measures against the score gathered over several runs, whichever challenge is passed in. With a
// target of 5 miles and 4 gathered, it gives "1 Mile".
std::string ChallengeManager::GetUnitsLeft(const ChallengeInfo* c) const {
    if (!c) return "";
    // Clamped before the words are chosen, so that an exceeded target reads "0 Miles"; a negative
    // count would take the singular.
    const int left = std::max(c->score - multiRunChallengeScore_, 0);
    return fmt::format("{} {}", left, ChallengeUnitStr(c->targetType, left));
}

}  // namespace velo
