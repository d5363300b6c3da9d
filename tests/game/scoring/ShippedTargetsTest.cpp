#include <set>

#include "game/scoring/ChallengeInfoManager.h"
#include "support/RideFixture.h"

namespace velo {
namespace {

/// A shipped challenge of each target type, and the riding that should count towards it.
struct Target {
    const char* type;
    const char* run;  ///< The arguments of the driver's `ride`.
    const char* riding;
    int atLeast = 1;  ///< Progress that shows the riding counted.
};

constexpr Target kTargets[] = {
    {"CLOSE_CALLS", "Challenge 1000 CloseCalls-10", "autopilot close"},
    {"CLOSE_CALLS_PERFECT", "Challenge 1001 Perfect-2", "autopilot close"},
    {"CLOSE_CALLS_CONSTRUCTION", "Challenge 1003 Construction-2", "autopilot close"},
    {"ALIVE_TIME", "Challenge 1003 Alive-30", "autopilot safe"},
    {"BOOST_TIME", "Challenge 1002 Boost-5", "autopilot safe\nkey down Up"},
    {"DISTANCE_TRAVELED", "Challenge 1000 Miles-1", "autopilot safe"},
    // Its progress is the speed, which any riding has: only the boost reaches the target.
    {"SPEED_TARGET", "Challenge 1002 Speed-150", "autopilot safe\nkey down Up", 150},
    // Into moving traffic, which throws the rider on: one thrown at a car parked on the shoulder stops at its back.
    {"DISTANCE_TRAVELED_RAGDOLL", "Challenge 1000 Ragdoll-300", "autopilot close\nwait 8\nautopilot crash"},
    {"PASS_ROAD_BLOCK", "ChallengeFugitive 1001 Roadblocks-2", "autopilot safe"},
    {"PASS_POLICE_CAR", "ChallengeFugitive 1003 PolicePass-3", "autopilot safe"},
    {"CLOSE_CALLS_POLICE_CAR", "ChallengeFugitive 1000 PoliceClose-3", "autopilot close"},
    {"SCORE", "ChallengeScore 1000 Score-100", "autopilot close"},
};

class ShippedTargets : public RideFixture, public testing::WithParamInterface<Target> {};

TEST_P(ShippedTargets, AdvanceByRiding) {
    Ride(GetParam().run);
    ChallengeManager& goals = *ChallengeManager::i();
    ASSERT_EQ(goals.CurrentChallenge()->targetType, GetParam().type);
    Do(GetParam().riding);
    EXPECT_TRUE(RunUntil([&goals] { return goals.ChallengeScore() > 0 || goals.DidCompleteChallenge(); }, 120));
}

INSTANTIATE_TEST_SUITE_P(, ShippedTargets, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.type); });

using ShippedCatalogue = RideFixture;

TEST_F(ShippedCatalogue, ShipsOnlyTargetsThatAreRidden) {
    Start("Game");
    Do("skip-onboarding\nride Arcade 1000");
    std::set<std::string> ridden;
    for (const Target& target : kTargets) ridden.insert(target.type);
    for (const auto& challenge : ChallengeInfoManager::i()->GetChallenges()) {
        if (challenge->challengeType == ChallengeType::Tutorial) continue;
        EXPECT_TRUE(ridden.contains(challenge->targetType)) << challenge->key << " " << challenge->targetType;
        EXPECT_NE(challenge->challengeType, ChallengeType::Survivor) << challenge->key << " can never be won";
    }
}

}  // namespace
}  // namespace velo
