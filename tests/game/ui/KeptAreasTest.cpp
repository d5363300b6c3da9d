#include "engine/core/Time.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"
#include "game/persistence/CloudPrefs.h"
#include "game/presentation/CameraViewType.h"
#include "support/GameFixture.h"
#include "support/KeptAreas.h"

namespace velo {
namespace {

/// Compares, at the end of every frame, what the canvases keep of their graphics' areas with a fresh look.
class AreasCheck : public System {
public:
    std::vector<std::string> differences;
    int frames = 0;

    void FinishFrame() override {
        ++frames;
        if (differences.size() >= 5) return;
        for (const std::string& line : KeptAreasBesideAFreshLook()) {
            differences.push_back(fmt::format("{:.2f} s: {}", Time::Now(), line));
        }
    }
};

class KeptAreas : public GameFixture {};

// Through the real game's interface, from the title through a run with its close calls, the pause screen, a crash and
// the end screen, the map, and the tutorial, what the canvases keep of their areas, which the texts of the world keep
// clear of, is what a fresh look at every graphic finds in every frame.
TEST_F(KeptAreas, AgreeWithAFreshLookInEveryFrame) {
    Start("Game");
    const AreasCheck& check = World::Current().AddSystem<AreasCheck>();
    CloudPrefs::SetInt("ThirdPersonCamera", static_cast<int>(CameraViewType::Birdseye));
    Do("skip-onboarding\nride Arcade 1002\nuntil riding 60\nautopilot close\nwait 12\nkey press Escape\n"
       "until text PAUSED 5\nwait 1\ntap text RESUME\nuntil gone PAUSED 5\nwait 3\nautopilot crash\n"
       "until text \"RIDE AGAIN\" 60\nwait 2\nresize 600x900\nwait 1\nresize 1280x720\n"
       "go-home\ntap object NewGame\nuntil mapPins != null 10\nwait 2\nresize 600x900\nwait 1\nresize 1280x720\n"
       "ride Tutorial 1002\nuntil text \"HOW DO YOU WANT TO STEER\" 60\ntap text TILT\ntap text DONE\n"
       "until text \"Pass near objects\" 60");
    EXPECT_GT(check.frames, 1000);
    EXPECT_THAT(check.differences, testing::IsEmpty());
}

}  // namespace
}  // namespace velo
