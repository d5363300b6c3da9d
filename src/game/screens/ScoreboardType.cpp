/*
 * Keeps the last shown board in the preferences as its enum number, reading and writing it under
 * the same key.
 */
#include "game/screens/ScoreboardType.h"

#include <algorithm>
#include <string_view>

#include "platform/system/Preferences.h"

namespace velo {
namespace {

constexpr std::string_view kTypeKey = "lastScoreboardType";

}  // namespace

ScoreboardType StoredScoreboardType(ScoreboardType fallback) {
    const int stored = Preferences::Current().GetInt(kTypeKey, static_cast<int>(fallback));
    // The clamp comes before the cast: a stored 7 becomes 1, and -3 becomes 0.
    return static_cast<ScoreboardType>(std::clamp(stored, 0, static_cast<int>(ScoreboardType::LocalLeaderboard)));
}

void StoreScoreboardType(ScoreboardType type) { Preferences::Current().SetInt(kTypeKey, static_cast<int>(type)); }

}  // namespace velo
