#include <nlohmann/json.hpp>

#include "drive/Dump.h"
#include "engine/render/RenderSystem.h"
#include "game/rider/BloodManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class FirstCrashDrawing : public GameFixture {};

// A software renderer stalls on each new way of drawing. Whatever a crash shows, the rider's splats, sparks, texts and
// the end screen's photo among them, is met while the run opens, so the first crash is as smooth as the later ones.
TEST_F(FirstCrashDrawing, MeetsNothingNewToDrawFromTheCrashToTheEndScreen) {
    options.draw = true;
    // A seed whose crash leaves a splat on the road.
    options.seed = 3;
    Start("Game");
    Do("skip-onboarding\nride Arcade 1000\nuntil riding 60\nautopilot close\nwait 6\nautopilot crash");
    int firstMeetings = 0;
    const auto counting = [&firstMeetings](bool done) {
        firstMeetings += RenderSystem::Current()->Stats().firstMeetings;
        return done;
    };
    ASSERT_TRUE(RunUntil([&] { return counting(drive::Field(*driver, "state") == "EndGame"); }, 60))
        << "the crash did not reach the end screen";
    ASSERT_FALSE(RunUntil([&] { return counting(false); }, 3));
    ASSERT_FALSE(BloodManager::i()->BloodParentTransform().Children().empty()) << "the crash left no splat";
    EXPECT_EQ(firstMeetings, 0);
}

}  // namespace
}  // namespace velo
