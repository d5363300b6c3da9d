#pragma once

#include "game/screens/EndGameLeaderboard.h"
#include "game/screens/EndGamePvP.h"
#include "game/screens/EndGameScore.h"

// The body of the end screen.
namespace velo {

/// A `LeaderboardScrollingItem`, 400 x 38.
void BuildLeaderboardRow(Object& root);

EndGameScore& AddScoreResults(Object& screen);
EndGameLeaderboard& AddLeaderboardPanel(Object& screen);
EndGamePvP& AddVersusPanel(Object& screen);

}  // namespace velo
