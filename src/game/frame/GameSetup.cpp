/*
 * Holds the single GameSetup, built on first use.
 */
#include "game/frame/GameSetup.h"

namespace velo {

GameSetup& GameSetup::i() {
    static GameSetup setup;
    return setup;
}

// Fields not named here return to their defaults, so a newly added goal is cleared too.
void GameSetup::ClearGoals() { *this = {.GameType = GameType, .Environment = Environment}; }

}  // namespace velo
