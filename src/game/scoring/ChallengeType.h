#pragma once

namespace velo {

/// Stored as these numbers. It decides the game type of a challenge's run.
enum class ChallengeType { Regular = 0, Tutorial = 1, Fugitive = 2, Survivor = 3, Score = 4, Player = 5, MultiRun = 6 };

}  // namespace velo
