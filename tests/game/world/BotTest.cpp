#include "engine/scene/World.h"
#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "game/world/Bot.h"
#include "game/world/LineSegment.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class BotTest : public GameFixture {
protected:
    Bot& SpawnBot() {
        Start("Driving Workshop");
        Do("key down Up\nwait 2\nkey up Up\ntap text \"BOT\"\nwait 0.1");
        const auto bots = World::Current().FindAll<Bot>();
        EXPECT_EQ(bots.size(), 1u);
        return *bots.front();
    }
};

TEST_F(BotTest, KeepsAheadOfTheRiderInTheNearerLane) {
    Bot& bot = SpawnBot();
    const Ref<Player> rider = bot.GetMotorcycle();
    const float startX = rider->Owner().Position().x;
    RunFor(8);
    // On an empty road it aims for the middle of the nearer of the two lanes.
    EXPECT_FLOAT_EQ(std::abs(bot.targetPos.x), 4) << "started at " << startX;
    EXPECT_NEAR(rider->Owner().Position().x, bot.targetPos.x, 1.5f);
    EXPECT_NEAR(rider->Owner().Position().z - GameState::i().Player->Owner().Position().z, 10, 6);
    EXPECT_TRUE(rider->IsAlive());
}

}  // namespace
}  // namespace velo

namespace velo {
namespace {

TEST(BotGap, AimsForTheMiddleOfTheWidestFreeStretch) {
    struct Case {
        std::vector<LineSegment> cars;
        float target;
    };
    const Case cases[] = {
        {{{-2, 3}}, -8},
        // One that begins at the road's left edge is not seen, so the first stretch runs on over it.
        {{{-14, -10}, {10, 14}}, -2},
        // Equal stretches: the left one.
        {{{-1, 1}}, -7.5f},
        {{{-12, -6}, {-4, 2}, {5, 9}}, 11.5f},
    };
    for (const auto& [cars, target] : cases) EXPECT_FLOAT_EQ(Bot::MiddleOfWidestGap(cars), target);
}

TEST(BotGap, LineSegmentsCutAndCombine) {
    const LineSegment twoToFive{2, 5}, twoToNine{2, 9};
    EXPECT_FLOAT_EQ(twoToFive.Combine({5, 9})->p2, 9);
    EXPECT_FALSE(twoToFive.Combine({6, 9}));
    const auto halves = twoToNine.Cut(5);
    ASSERT_TRUE(halves);
    EXPECT_FLOAT_EQ(halves->first.p2, 5);
    EXPECT_FLOAT_EQ(halves->second.p1, 5);
    EXPECT_FALSE(twoToNine.Cut(10));
}

}  // namespace
}  // namespace velo
