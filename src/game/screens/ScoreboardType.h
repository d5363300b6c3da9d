#pragma once

namespace velo {

/// Which board a score screen shows: the friends' online board, or this device's high scores.
enum class ScoreboardType { MainLeaderboard = 0, LocalLeaderboard = 1 };

/// The board that a score screen showed last, kept for the next: `fallback` when none was kept, and the nearest board
/// for a stored value out of range.
ScoreboardType StoredScoreboardType(ScoreboardType fallback);
void StoreScoreboardType(ScoreboardType type);

/// What the six-row board screens show of each board.
inline constexpr int kScoreboardRows = 6;
inline constexpr int kScoreboardNameLength = 15;

}  // namespace velo
