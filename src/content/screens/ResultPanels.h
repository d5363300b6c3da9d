#pragma once

#include "game/screens/EndGameLeaderboard.h"
#include "game/screens/EndGamePvP.h"
#include "game/screens/EndGameScore.h"

// The body of the end screen.
namespace velo {

EndGameScore& AddScoreResults(Object& screen);
EndGameLeaderboard& AddLeaderboardPanel(Object& screen);
EndGamePvP& AddVersusPanel(Object& screen);

}  // namespace velo
