#pragma once

namespace velo {

/// "Leaderboards": the end screen's six-row board and the leaderboard screen, over this device's scores and the
/// online board.
void RegisterLeaderboardScenes();

}  // namespace velo
