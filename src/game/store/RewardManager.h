#pragma once

#include <array>
#include <string>

#include "game/frame/SingletonScript.h"

namespace velo {

/// Names the reward tables that the game draws from.
// TODO(#7): the other tables, the draws for challenges, and the timers of the map's boxes.
class RewardManager : public SingletonScript<RewardManager> {
public:
    /// What the end of a path pays: the first for two or three challenges, the second for four.
    std::array<std::string, 3> challengePathRewardTables = {"silverMysteryBox0", "silverPlusMysteryBox0",
                                                            "goldMysteryBox0"};
};

}  // namespace velo
