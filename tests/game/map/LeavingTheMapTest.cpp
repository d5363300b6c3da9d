#include "game/map/MapView.h"
#include "game/presentation/GameCamera.h"
#include "game/screens/TitleManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class LeavingTheMap : public GameFixture {};

// The map's camera eases on for a moment after a pin's popup asks it to; leaving within that moment must still bring
// the title's view back, with its menu in sight.
TEST_F(LeavingTheMap, WhileTheMapStillEasesBringsTheTitleBack) {
    Start("Title");
    Do("skip-onboarding\nuntil targets has NewGame 15\ntap object NewGame\nuntil targets has \"Back Button\" 5");
    MapView::i()->MoveBy({0, 0, 30});
    Do("tap object \"Back Button\"\nwait 2\nuntil targets has NewGame 5");
    EXPECT_EQ(GameCamera::i()->CameraTransform().Position(), TitleManager::i()->mainTransform->Position());
}

}  // namespace
}  // namespace velo
