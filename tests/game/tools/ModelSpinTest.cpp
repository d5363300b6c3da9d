/*
 * Sends scripted touches to the spinning model's scene and reads the spin's own state and the
 * model's rotation afterwards.
 */
#include "engine/scene/World.h"
#include "game/tools/SceneTools.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class ModelSpinTest : public GameFixture {
protected:
    ExampleScene_ModelSpin& Spinner() {
        Start("Model Spin");
        return *World::Current().FindAll<ExampleScene_ModelSpin>().front();
    }
};

TEST_F(ModelSpinTest, AFlickSpinsTheModelUntilTheSpinDiesAway) {
    ExampleScene_ModelSpin& spin = Spinner();
    const Quat before = spin.Owner().Rotation();
    // The finger is still down at the first checks, having moved 0.06 of the width.
    Do("touch 1 0.36 0.5\nwait 0.05\ntouch 1 0.42 0.5");
    EXPECT_TRUE(spin.touchSpinActive);
    EXPECT_GT(spin.rotationSpeedX, 0);
    Do("lift 1\nwait 3");
    EXPECT_FALSE(spin.touchSpinActive);
    // The absolute value is taken because q and -q are the same rotation. Below 0.999 the model
    // has turned by more than about 5 degrees.
    EXPECT_LT(std::abs(glm::dot(before, spin.Owner().Rotation())), 0.999f);
}

TEST_F(ModelSpinTest, TwoFingersOrAPlaceBesideTheModelDoNotSpinIt) {
    ExampleScene_ModelSpin& spin = Spinner();
    Do("touch 1 0.36 0.5\ntouch 2 0.5 0.5\nwait 0.05\ntouch 1 0.42 0.5\nwait 0.05");
    EXPECT_FALSE(spin.touchSpinActive);
    Do("lift 1\nlift 2\nwait 0.1\ntouch 1 0.9 0.2\nwait 0.05\ntouch 1 0.95 0.2\nwait 0.05\nlift 1");
    EXPECT_FALSE(spin.touchSpinActive);
}

}  // namespace
}  // namespace velo
