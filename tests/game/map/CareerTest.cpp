/*
 * Plays through the career on the map: challenge paths, goals over several runs, the timed box and
 * a retired bike. The fixture starts the real game and swaps in a small map of known paths. The
 * tests then move the clock or complete challenges, let the player data and the map catch up
 * through their update calls, and read the result as a list of pin types. Those updates matter:
 * winning a challenge, recording it for the player and moving the path on are separate calls.
 */
#include "game/frame/TutorialState.h"
#include "game/map/WorldMapManager.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/rider/CharacterManager.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/ChallengeManager.h"
#include "game/store/RewardManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Type = WorldMapPinItemType;

/// Paths 1 to 19 of three, four and five points by turns, each of which blocks the next.
WorldMapPointsInfo SmallMap() {
    WorldMapPointsInfo map;
    // Path 1 gets 3 + 3 % 3 = 3 points, path 2 gets 4, path 3 gets 5 and path 4 gets 3 again. Path
    // 19 blocks number 20, which is not on this map.
    for (int number = 1; number <= 19; ++number) {
        // The reference is used only until the next path is added, since growing the list may move
        // its elements.
        auto& path = map.challengePaths.emplace_back(
            WorldMapPointsInfo::CPath{fmt::format("Challenge Path {}", number), {number + 1}});
        for (int step = 0; step < 3 + (number + 2) % 3; ++step) {
            const std::string name = fmt::format("{}/{}", path.challengePathName, step);
            // Each point is stored twice, in its path and in the map's own list, with the same
            // hash and name.
            map.mapPoints.push_back(path.mapPoints.emplace_back(
                WorldMapPointsInfo::MPoint{WorldMapPointsInfo::HashOf(name), name, path.challengePathName}));
        }
    }
    return map;
}

class CareerTest : public GameFixture {
protected:
    void SetUp() override {
        Start("Game");
        // The small map goes in only after the game's own challenges have loaded.
        ASSERT_TRUE(RunUntil([] { return ChallengeInfoManager::i()->LoadedLocal(); }));
        RunFor(0.1f);
        Map().mapPointsInfo = SmallMap();
    }

    static WorldMapManager& Map() { return *WorldMapManager::i(); }
    static PlayerDataManager& Data() { return *PlayerDataManager::i(); }
    static std::vector<Type> PinTypes() {
        std::vector<Type> types;
        for (const MapPin& pin : Map().GetMapItems()) types.push_back(pin->type);
        return types;
    }
    // Gives the player a level and no paths, then lets both checks fill in what is due. The level
    // has to be set before them, because it decides how many paths there are.
    static void BeginCareer(int level) {
        TutorialState::i().Complete();
        Data().GetPlayer().SetUnlockLevel(level, 50);
        Data().GetPlayer().SetChallengePaths({});
        Data().CheckForChallengePathUpdates(false);
        Data().CheckForChallengeUpdates(false);
    }
};

TEST(WorldMapPointsInfo, TheHashThatSavesHoldNeverChanges) {
    // The value has its top bit set, so as an int it is negative. A different result would no
    // longer match the hashes in existing saves.
    EXPECT_EQ(WorldMapPointsInfo::HashOf("foobar"), static_cast<int>(0xBF9CF968));
}

TEST_F(CareerTest, AWonStepIsShownOnceAndThenThePathMovesOn) {
    Map().UpdateMap(true);
    EXPECT_THAT(PinTypes(), ElementsAre(Type::Challenge, Type::ChallengePathUpcoming, Type::ChallengePathReward));
    const MapPin first = Map().GetMapItems().front();
    Map().SeenLatestMapPins();
    Map().UpdateMap(false);
    // An update with nothing new keeps the same first pin.
    EXPECT_EQ(Map().GetMapItems().front(), first);

    ChallengeManager::i()->CompleteChallenge(first->challengeInfo);
    EXPECT_TRUE(first->IsCompleted());
    Data().GetPlayer().CompleteChallengePathChallenge(first->challengePathName, -1);
    // The first step is number 0. Its pin becomes a completed one and the upcoming step becomes
    // the challenge to ride.
    Map().AdvanceChallengePath(first->challengePathName, 0);
    Map().UpdateMap(false);
    EXPECT_THAT(PinTypes(), ElementsAre(Type::ChallengePathCompleted, Type::Challenge, Type::ChallengePathReward));

    Map().RemoveChallengePath(first->challengePathName);
    Map().UpdateMap(false);
    EXPECT_THAT(PinTypes(), ElementsAre(Type::FreeRide));
}

TEST_F(CareerTest, PathsExpireAndAreReplacedAndLevelSevenBringsASecond) {
    BeginCareer(6);
    ASSERT_EQ(Data().GetCurrentChallengePaths().size(), 1u);
    const std::string first = Data().GetCurrentChallengePaths().front().ToString();
    // Five hours are too few for the path to expire.
    Clock::Advance(5 * 3600);
    Data().CheckForChallengePathUpdates(false);
    EXPECT_THAT(Data().GetPlayer().CurrentChallengePaths(), ElementsAre(first));

    Data().GetPlayer().SetUnlockLevel(7, 50);
    size_t most = 0;
    for (int day = 0; day < 30; ++day) {
        Clock::Advance(86400);
        Data().CheckForChallengePathUpdates(false);
        EXPECT_THAT(Data().GetPlayer().CurrentChallengePaths(), Not(Contains(first)));
        const size_t paths = Data().GetCurrentChallengePaths().size();
        ASSERT_GE(paths, 1u);
        // Each path offers exactly one step to ride at a time, however many points it has.
        EXPECT_EQ(std::ranges::count(PinTypes(), Type::Challenge), static_cast<ptrdiff_t>(paths));
        most = std::max(most, paths);
    }
    // The largest number over the thirty days: single days may have one path, but two must occur
    // and three never.
    EXPECT_EQ(most, 2u);
}

TEST_F(CareerTest, AClaimedMultiRunChallengeIsReplaced) {
    BeginCareer(0);
    const std::string key = Data().GetCurrentChallenges().at(0).key;
    Data().SetMultiRunChallengeProgress(key, 3);
    Data().CheckForChallengeUpdates(false);
    // A check in between must not reset the progress of an unfinished goal.
    EXPECT_EQ(Data().GetChallengeMultiRunProgress(key), 3);

    Data().GetPlayer().CompleteChallenge(key, ChallengeType::MultiRun);
    Data().CheckForChallengeUpdates(false);
    EXPECT_NE(Data().GetCurrentChallenges().at(0).key, key);
    EXPECT_EQ(std::ranges::count(PinTypes(), Type::MultiRunChallenge), 1);
}

TEST_F(CareerTest, TheMapBoxComesAtLevelTwoAndBackAfterFourHours) {
    // Updates the map before looking, so every call sees the present level and time.
    const auto hasBox = [] {
        Map().UpdateMap(true);
        return std::ranges::count(PinTypes(), Type::Reward) == 1;
    };
    BeginCareer(1);
    EXPECT_FALSE(hasBox());
    Data().GetPlayer().SetUnlockLevel(2, 50);
    EXPECT_TRUE(hasBox());
    RewardManager::i()->RedeemMapBox();
    // Five seconds short of the four hours; the ten added below go five seconds past them.
    Clock::Advance(4 * 3600 - 5);
    EXPECT_FALSE(hasBox());
    Clock::Advance(10);
    EXPECT_TRUE(hasBox());
}

TEST_F(CareerTest, ALongCareerAlwaysLeavesTheMapSomethingToRide) {
    BeginCareer(2);
    size_t boxesOpened = 0;
    // The gap is 1 + visit * 7 % 36 hours: 1 for visit 0, 8 for visit 1, 36 for visit 5 and 7 for
    // visit 6. As 7 and 36 share no factor, every gap from 1 to 36 hours comes up.
    for (int visit = 0; visit < 150; ++visit) {
        // Visits an hour to a day and a half apart.
        Clock::Advance((1 + visit * 7 % 36) * 3600);
        Data().CheckForChallengePathUpdates(false);
        Data().CheckForChallengeUpdates(false);
        Map().UpdateMap(true);
        const std::vector<Type> types = PinTypes();
        ASSERT_THAT(types, Contains(Type::FreeRide)) << "visit " << visit;
        const auto rides = std::ranges::count_if(types, [](Type type) {
            return type == Type::Challenge || type == Type::MultiRunChallenge || type == Type::PvP;
        });
        ASSERT_GT(rides, 0) << "visit " << visit;

        // Each visit wins the first step of every path and the goal over several runs, and opens finished paths' boxes.
        std::vector<std::string> finished;
        // Loops over a copy, because advancing a path may change the map's own list of pins.
        for (const MapPin& pin : std::vector(Map().GetMapItems())) {
            // The goal over several runs is won on every third visit only, so it also stays open
            // across visits.
            if (pin->type == Type::MultiRunChallenge && pin->challengeInfo && visit % 3 == 2) {
                Data().GetPlayer().CompleteChallenge(pin->challengeInfo->key, ChallengeType::MultiRun);
            } else if (pin->type == Type::Challenge && pin->OnPath() && pin->challengeInfo) {
                ChallengeManager::i()->CompleteChallenge(pin->challengeInfo);
                Data().GetPlayer().CompleteChallengePathChallenge(pin->challengePathName, -1);
                Map().AdvanceChallengePath(pin->challengePathName, pin->challengePathPinNum);
            }
        }
        Map().UpdateMap(false);
        for (const MapPin& pin : Map().GetMapItems()) {
            const bool stepsLeft =
                std::ranges::any_of(Map().GetChallengePathPins(pin->challengePathName),
                                    [](const MapPin& step) { return step->type == Type::Challenge; });
            // A path is finished when its reward is shown and none of its pins is a challenge
            // still to ride.
            if (pin->type == Type::ChallengePathReward && !stepsLeft) finished.push_back(pin->challengePathName);
        }
        // Removed only after the loop above, which is still walking the pins that this changes.
        for (const std::string& path : finished) Map().RemoveChallengePath(path);
        boxesOpened += finished.size();
        Map().SeenLatestMapPins();
        // The comparison adds 1 on every fourth visit, from 0 to 148. That makes 38 levels on top
        // of the 2 at the start, well past the 30 asked for below.
        Data().GetPlayer().SetUnlockLevel(Data().GetPlayer().UnlockLevel() + (visit % 4 == 0), 50);
    }
    EXPECT_GE(Data().GetPlayer().UnlockLevel(), 30);
    EXPECT_GT(boxesOpened, 10u);
}

TEST_F(CareerTest, ARetiredBikeIsReplacedEverywhere) {
    CharacterManager::i()->SetCharacter("Hellcat", "", "", "Boar", "BoarPaintRust", "", "");
    // Raised by hand to stand for a finished update of the core files. The bike is exchanged in
    // response, while the rider stays the same.
    CVN::Cloud::updatedCoreFilesEvent.Raise(true);
    EXPECT_EQ(CharacterManager::i()->GetSelectedMotorcycleBase(), "Hog");
    EXPECT_EQ(CharacterManager::i()->GetSelectedCharacterBase(), "Hellcat");
    EXPECT_TRUE(Data().ItemIsUnlocked("Hog") && TutorialState::i().IsCompleted() && Data().HasAtLeastUnlockLevel(3));
}

}  // namespace
}  // namespace velo
