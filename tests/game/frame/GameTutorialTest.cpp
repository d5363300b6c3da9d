/*
 * Plays a whole tutorial by script, then shows one of its lessons again in the same scene and
 * checks that the header returns to its place and stays active.
 */
#include "engine/ui/RectTransform.h"
#include "game/frame/GameTutorialUI.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class GameTutorialTest : public GameFixture {};

TEST_F(GameTutorialTest, ASecondTutorialInTheSameSceneSlidesItsLessonsInAgain) {
    Start("Game");
    Do(R"(ride Tutorial 1000
until text "HOW DO YOU WANT TO STEER" 60
tap text "TOUCH"
tap text "DONE"
until text "SLIDE your thumb to steer" 10
wait 1)");
    GameTutorialUI& ui = *GameTutorialUI::i();
    // Read while the first lesson is on screen, so this is the place that the second showing has
    // to reach.
    const Vec3 resting = ui.upperRect->Owner().LocalPosition();
    // The first tutorial runs to its end, whose hide stops the header's routines.
    Do(R"(until riding 10
autopilot close
until text "Sweet!" 180
autopilot off
wait 3
expect scene == Game
expect texts lacks "SLIDE your thumb")");
    ui.Show(TutorialSection::TouchMovement);
    Do("wait 1\nexpect texts has \"SLIDE your thumb to steer\"");
    EXPECT_EQ(ui.upperRect->Owner().LocalPosition(), resting);
    EXPECT_TRUE(ui.upperRect->Owner().ActiveInHierarchy());
}

}  // namespace
}  // namespace velo
