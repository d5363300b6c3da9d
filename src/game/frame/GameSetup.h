#pragma once

#include <memory>
#include <string>

#include "game/frame/GameType.h"

namespace velo {

class ChallengeInfo;
class EventInfo;
class PlayerChallengeInfo;

/// What the menus and the map hand over to the game scene. It outlasts scene loads and runs, and nothing resets it.
struct GameSetup {
    static GameSetup& i();

    velo::GameType GameType = velo::GameType::Arcade;
    int Environment = 1000;     ///< The highway's number. A level file replaces it with its own.
    std::string LevelFilePath;  ///< Empty for a generated course.

    std::shared_ptr<ChallengeInfo> challenge;
    std::string challengePath;
    std::shared_ptr<ChallengeInfo> multiRunChallenge;
    std::shared_ptr<PlayerChallengeInfo> playerChallenge;
    std::shared_ptr<EventInfo> eventChallenge;

    /// Forgets the last run's goals and level file.
    void ClearGoals();
};

}  // namespace velo
