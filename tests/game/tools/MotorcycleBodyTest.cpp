/*
 * Rides the motorcycle body in its own scene and reads its height, distance and turn value after
 * set stretches of time. Each test starts the scene anew through the fixture's Body.
 */
#include "engine/scene/World.h"
#include "game/persistence/SettingsManager.h"
#include "game/tools/MotorcycleBody.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class MotorcycleBodyScene : public GameFixture {
protected:
    MotorcycleBodyTest& Body() {
        Start("Motorcycle Body");
        return *World::Current().FindAll<MotorcycleBodyTest>().front();
    }
};

TEST_F(MotorcycleBodyScene, SettlesOnTheRoadAndRidesForward) {
    MotorcycleBodyTest& body = Body();
    const float z = body.Owner().Position().z;
    RunFor(1);
    EXPECT_EQ(body.groundState, MotorcycleBodyTest::GroundState::On);
    EXPECT_NEAR(body.Owner().Position().y, 0, 0.05f);
    EXPECT_NEAR(body.Owner().Position().z - z, 50, 2);
}

TEST_F(MotorcycleBodyScene, SteersByTilt) {
    MotorcycleBodyTest& body = Body();
    Do("tilt 0.5\nwait 1");
    // Half a tilt gives 0.55, half of the 1.1 that the long drag reaches in the next test.
    EXPECT_NEAR(body.TurnValue(), 0.55f, 0.02f);
    EXPECT_GT(body.Owner().WorldEuler().y, 181);
}

TEST_F(MotorcycleBodyScene, ADragOnTheLeftSteersAndASecondFingerDoesNot) {
    MotorcycleBodyTest& body = Body();
    SettingsManager::i()->SetAccelerometerInput(false);
    Do("touch 1 0.1 0.3\nwait 0.05\ntouch 1 0.42 0.3\nwait 1");
    EXPECT_NEAR(body.TurnValue(), 1.1f, 0.05f);
    // The second finger moves left, against the first, so if it were read the value would drop
    // from 1.1.
    Do("touch 2 0.2 0.3\nwait 0.05\ntouch 2 0.0 0.3\nwait 0.5");
    EXPECT_NEAR(body.TurnValue(), 1.1f, 0.05f);
    Do("lift 1\nlift 2\nwait 1");
    EXPECT_NEAR(body.TurnValue(), 0, 0.05f);
}

}  // namespace
}  // namespace velo
