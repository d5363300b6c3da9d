#pragma once

#include <array>

namespace velo {

/// Stored and sent as these numbers.
enum class GameType {
    Arcade = 0,             ///< Endless; a crash ends it.
    ArcadeMultiplayer = 1,  ///< The real-time match.
    Challenge = 2,
    ChallengeFugitive = 3,  ///< With police on the road.
    ChallengeSurvivor = 4,
    ChallengeScore = 5,   ///< On a generated course, recorded as a ghost.
    ChallengePlayer = 6,  ///< Against a shipped ghost.
    PvP = 7,              ///< Against a downloaded ghost.
    Event = 8,            ///< A timed event on a level file.
    Tutorial = 9,
};

/// By their numbers, as analytics and the test driver write them.
inline constexpr std::array kGameTypeNames{"Arcade",
                                           "ArcadeMultiplayer",
                                           "Challenge",
                                           "ChallengeFugitive",
                                           "ChallengeSurvivor",
                                           "ChallengeScore",
                                           "ChallengePlayer",
                                           "PvP",
                                           "Event",
                                           "Tutorial"};

enum class EndGameType {
    Crashed = 0,
    CourseFinished = 1,
    TutorialFinished = 2,
    ChallengeFinished = 3,
    OpponentQuit = 4,
    ConnectionTooSlow = 5,
    Quit = 6,
    Reset = 7,
};

}  // namespace velo
