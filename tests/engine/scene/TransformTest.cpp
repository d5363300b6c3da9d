/*
 * Checks rotations, parenting and the smoothing of stepped motion. Components move objects in
 * fixed steps of 0.02 s while frames come at other rates, so a position read between frames is a
 * blended one, and the one seen inside a step is the true one. Several tests work 100,000 units
 * out, where a float can no longer hold small distances.
 */
#include "support/WorldFixture.h"

namespace velo {
namespace {

using Transforms = WorldFixture;

struct Cruiser : Component {
    static constexpr float kSpeed = 130;
    int steps = 0;

    void OnStep() override {
        // Each step must find the object exactly where the last one left it, 130 * 0.02 = 2.6
        // further on, and not at a blended position.
        EXPECT_NEAR(Owner().PrecisePosition().z, 100'000 + steps++ * double{kSpeed * 0.02f}, 1e-3);
        Owner().Move(kForward * kSpeed * Time::Delta());
    }
};

TEST_F(Transforms, EulerAnglesApplyZThenXThenYAndReadBack) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    // Z turns right into up, X turns up into forward, and Y turns forward into right again.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));
    EXPECT_THAT(EulerAngles(Euler(-10, 200, -30)), IsNear(Vec3{350, 200, 330}, 1e-3f));
    EXPECT_THAT(EulerAngles(Euler(0, 180, 0)), IsNear(Vec3{0, 180, 0}, 1e-3f));
    // At a pitch of 90, yaw and roll turn about the same axis. The whole turn is expected in yaw,
    // with a looser tolerance.
    EXPECT_THAT(EulerAngles(Euler(90, 40, 0)), IsNear(Vec3{90, 40, 0}, 0.1f));
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 0.01f);
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    Object& parent = NewObject("Parent");
    parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(2);
    Object& child = NewObject("Child");
    child.SetPosition({12, 0, 0});

    child.SetParent(&parent);
    // The child lies 2 along x, which is the parent's forward after its turn; divided by the scale
    // of 2, that is 1.
    EXPECT_THAT(child.LocalPosition(), IsNear(kForward, 1e-5f));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3{0.5f}, 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(kForward, 1e-5f));
    parent.Move(kUp);
    EXPECT_THAT(child.Position(), IsNear(Vec3{12, 1, 0}, 1e-5f));
    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_THAT(child.Position(), IsNear(kForward, 1e-5f));
}

TEST_F(Transforms, SteppedMotionIsDrawnEvenlyAtAnyFrameRateFarDownTheRoad) {
    for (const float rate : {30.f, 60.f, 144.f}) {
        Object& bike = NewObject("Bike");
        bike.SetPosition({0, 0, 100'000});
        bike.Add<Cruiser>();
        const Object& mirror = bike.AddChild("Mirror", {0, 0, 0.001f});
        RunFor(0.1f);
        for (int frame = 0; frame < 100; ++frame) {
            const double before = bike.PrecisePosition().z;
            world.Tick(1 / rate);
            // At 144 frames a second this is about 0.9 a frame, though the steps are 2.6 long.
            ASSERT_NEAR(bike.PrecisePosition().z - before, Cruiser::kSpeed / rate, 1e-3);
            // Floats near 100,000 are about 0.008 apart, so an offset of 0.001 survives only in
            // double precision.
            ASSERT_NEAR(mirror.PrecisePosition().z - bike.PrecisePosition().z, 0.001, 1e-6);
        }
        bike.Destroy();
    }
}

TEST_F(Transforms, APoseWrittenBetweenStepsIsTheTrueOne) {
    struct Drifter : Component {
        void OnStep() override { Owner().Move(kRight); }
    };
    Object& object = NewObject("Drifter");
    Drifter& drifter = object.Add<Drifter>();
    RunFrames(5);
    drifter.SetEnabled(false);
    object.SetPosition({0, 7, 0});
    RunFrames(5);
    // The tolerance is 0: nothing of the earlier drift may be blended into the pose just written.
    EXPECT_THAT(object.Position(), IsNear(Vec3{0, 7, 0}, 0));
}

}  // namespace
}  // namespace velo
