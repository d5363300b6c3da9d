#include "engine/render/Camera.h"
#include "game/frame/GameState.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/CharacterController.h"
#include "game/rider/Player.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

/// Runs that end with the closing view, from their start to their finish.
struct Finish {
    const char* name;
    const char* script;
};

const Finish kFinishes[] = {
    {"Score", "ride ChallengeScore 1000 Score-100\nuntil riding 60\nautopilot close"},
    {"CloseCalls", "ride Challenge 1000 CloseCalls-10\nuntil riding 60\nautopilot close"},
    {"Ghost", "ride ChallengePlayer 1000 Tutorial-Scorer\nuntil riding 60\nautopilot close"},
    {"Event", "ride Event 1001 DesertDash\nuntil riding 60\nautopilot close"},
    {"Fugitive", "ride ChallengeFugitive 1001 Roadblocks-2\nuntil riding 60\nautopilot safe"},
};

void PrintTo(const Finish& finish, std::ostream* out) { *out << finish.name; }

class EndViewTest : public GameFixture, public testing::WithParamInterface<Finish> {};

/// Whether the point stands in front of the rig's camera and inside its picture, clear of the edges: a rider whose
/// wheels touch the bottom edge is half out of it.
bool InPicture(Vec3 world) {
    constexpr float kMargin = 0.1f;  // Of the picture's width and height.
    const Vec3 viewport = GameCamera::i()->MainCamera()->WorldToViewportPoint(world);
    const auto inside = [](float at) { return at > kMargin && at < 1 - kMargin; };
    return viewport.z > 0 && inside(viewport.x) && inside(viewport.y);
}

// The view that closes a course rises above the traffic; it must look down at the rider as it does.
TEST_P(EndViewTest, TheRiderStaysInThePictureWhileTheRunEndsAndTheViewRises) {
    Start();
    Do("skip-onboarding");
    Do(GetParam().script);
    const auto ending = [] { return GameCamera::i()->CameraViewType() == CameraViewType::EndPlayerChallenge; };
    ASSERT_TRUE(RunUntil(ending, 150));

    // It holds for half a second, eases to a stop in 1.1 s, and holds half a second more before the end screen.
    float shown = 0, highest = 0;
    while (ending() && shown < 2.1f) {
        const Vec3 wheels = GameState::i().Player->GhostMotorcycle()->Owner().Position();
        ASSERT_TRUE(InPicture(wheels)) << "the wheels leave the picture " << shown << " s into the end view";
        ASSERT_TRUE(InPicture(wheels + kUp * 1.3f))
            << "the head leaves the picture " << shown << " s into the end view";
        highest = std::max(highest, GameCamera::i()->Owner().Position().y - wheels.y);
        RunFor(1 / 60.f);
        shown += 1 / 60.f;
    }
    EXPECT_GT(shown, 2);
    EXPECT_GT(highest, 4.f) << "the view no longer rises above the traffic";
}

INSTANTIATE_TEST_SUITE_P(, EndViewTest, testing::ValuesIn(kFinishes),
                         [](const testing::TestParamInfo<Finish>& info) { return info.param.name; });

}  // namespace
}  // namespace velo
