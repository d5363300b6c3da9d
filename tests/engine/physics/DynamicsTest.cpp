/*
 * Lets bodies fall, slide, swing on joints and push one another over many steps, then checks
 * speeds, places and gaps against values worked out by hand or against limits. A step lasts 0.02
 * s, which the expected numbers rest on. The tests with crash dummies build them from the game's
 * own content and drive their bones as separate bodies, or have them posed on a carrier. Results
 * are given some tolerance except where two runs must agree exactly.
 */
#include "content/frame/LayerMatrix.h"
#include "content/workshop/CrashDummy.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsFixture.h"
#include "game/frame/PhysicsManager.h"

namespace velo {
namespace {

class DynamicsTest : public PhysicsFixture {
protected:
    static constexpr int kDummyLayer = 16;

    DynamicsTest() {
        // Layer 0, where road, boxes and cars are, meets everything, while layer 16 does not meet
        // itself. So the parts of a dummy touch the scene but not each other.
        physics.SeparateAllLayers();
        physics.LetMeet(0, kAllLayers);
    }

    static Object& AddDummy(Vec3 position, Quat rotation = {}) {
        const auto build = [](Object& root) {
            root.SetLayer(kDummyLayer);
            BuildCrashDummy(root);
        };
        return Instantiate({"Dummy", build}, position, rotation);
    }
};

TEST_F(DynamicsTest, ImpactCarriesTheFullRelativeVelocityAndFrictionStopsTheSlide) {
    AddRoad();
    Object& crate = AddBox("Crate", {0, 0.6f, kFarDownTheRoad}, {2, 1, 2});
    auto& recorder = crate.Add<ContactRecorder>();
    auto& body = crate.Add<Rigidbody>();
    body.velocity = {0, -1, 12};
    Step(200);
    EXPECT_THAT(recorder.Take(), testing::ElementsAre("hit Road"));
    // The velocity is that of the road as seen from the crate, so it points up and back. The crate
    // starts 0.1 above the road, and the fall adds to its downward speed of 1 before it lands.
    EXPECT_THAT(recorder.relativeVelocity, IsNear(Vec3(0, 1.65f, -12), 0.1f));
    EXPECT_THAT(body.velocity, IsNear(kZero, 0.01f));
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0.5f, kFarDownTheRoad + 11.2f), 0.5f));
}

TEST_F(DynamicsTest, DragForcesAndConstraints) {
    auto& body = AddBox("Crate", kZero, kOne).Add<Rigidbody>();
    body.constraints = Freeze::PositionY;
    body.drag = 1;
    body.mass = 4;
    body.velocity = {0, 5, 100};
    Step(50);
    // Drag takes 1 * 0.02 of the speed in each step, so 50 steps leave 100 * 0.98^50, about 36.4.
    // The frozen axis loses its speed of 5 and feels no gravity.
    EXPECT_THAT(body.velocity, IsNear(Vec3(0, 0, 100 * std::pow(0.98f, 50)), 0.01f));
    EXPECT_EQ(body.Position().y, 0);

    body.drag = 0;
    body.AddForce({400, 0, 0});
    body.AddTorque({0, 10, 0});
    Step(2);
    // A force lasts for one step: 400 / 4 * 0.02 = 2, and the second step adds nothing. The cube's
    // inertia is 4 * (1 + 1) / 12 = 0.667, so the torque gives 10 / 0.667 * 0.02 = 0.3.
    EXPECT_NEAR(body.velocity.x, 2, 1e-4f);
    EXPECT_NEAR(body.angularVelocity.y, 0.3f, 0.01f);
}

TEST_F(DynamicsTest, FramesBetweenStepsDoNotHoldABodyBack) {
    auto& body = NewObject("Sphere").Add<Rigidbody>();
    body.useGravity = false;
    body.velocity = {0, 0, 100};
    for (int frame = 0; frame < 61; ++frame) {
        RunFrames(1);
        // Hands the body its own position back with only x changed. If that position lagged behind
        // the simulated one between steps, z would lose ground each time and fall short of 100.
        body.MovePosition(WithX(body.Position(), 1));
    }
    EXPECT_NEAR(body.Position().z, 100, 1e-3f);
}

TEST_F(DynamicsTest, AKneeBendsOneWayOnly) {
    Object& dummy = AddDummy(kZero);
    for (const char* held : {"Pelvis", "Left Leg"}) dummy.FindInTree(held)->Get<Rigidbody>()->isKinematic = true;
    const Ref<Object> shin = dummy.FindInTree("Left Shin");
    // The first torque bends the knee until it stops at 130 degrees. The second starts from there,
    // swings the shin back and must stop at straight, not bend it the other way.
    for (const auto& [torque, angle] : {std::pair(60.f, 130.f), std::pair(-60.f, 0.f)}) {
        for (int step = 0; step < 100; ++step) {
            // Has to be given anew for each step, as a torque does not outlast the step it is used
            // in.
            shin->Get<Rigidbody>()->AddTorque(kRight * torque);
            Step();
        }
        EXPECT_LT(Angle(shin->LocalRotation(), AngleAxis(angle, kRight)), 5);
    }
}

TEST_F(DynamicsTest, PosedBonesRideOnTheirCarrierReportItsSpeedAndHoldItOutOfWhatTheyMeet) {
    AddRoad();
    Object& dummy = AddDummy({0, 1, 0});
    auto& animator = dummy.Add<ContactRecorder>();
    // Done before the dummy gets a body of its own, so the carrier is not among the posed ones and
    // stays free to fall and move.
    for (Rigidbody* bone : dummy.GetAllInChildren<Rigidbody>()) bone->posedBy = animator;
    dummy.Add<Rigidbody>().velocity = {0, 0, 30};
    const Ref<Object> foot = dummy.FindInTree("Left Foot");
    auto& recorder = foot->Add<ContactRecorder>();
    Step(25);
    EXPECT_EQ(dummy.Child("Pelvis")->LocalPosition(), kUp);
    EXPECT_THAT(recorder.Take(), testing::ElementsAre("hit Road"));
    // The other foot may have touched a substep earlier, and the road's friction held the carrier back since.
    EXPECT_NEAR(recorder.relativeVelocity.z, -30, 2);
    EXPECT_GT(foot->Position().y, 0) << "a posed bone sank into the road with its carrier";
}

// A car driven into a crate shoves it on at the car's own speed, and strikes it at that speed only at first. The crate
// stands against the car's back at the end of every step: neither inside it nor ahead of it by a step's drive.
TEST_F(DynamicsTest, ADrivenCarCarriesWhatItPushesAtItsOwnSpeed) {
    AddRoad();
    Object& car = AddCar({0, 1.01f, 0});
    auto& driven = *car.Get<Rigidbody>();
    // The crate's near side is at 3.1 and the car's front at 3. A step drives the car 0.5, so the
    // very first one would put it 0.4 deep into the crate.
    Object& crate = AddBox("Crate", {0, 0.51f, 3.6f}, kOne);
    auto& body = crate.Add<Rigidbody>();
    auto& recorder = crate.Add<ContactRecorder>();
    for (int step = 0; step < 60; ++step) {
        driven.velocity = {0, 0, 25};
        // Move is what shifts the car; the velocity only tells contacts how fast it goes. If both
        // moved it, it would end at 60 instead of 30.
        car.Move(driven.velocity * Time::Step());
        Step();
        // How far the crate reaches into the car: negative for a gap.
        const float inside = driven.Position().z + 3.5f - body.Position().z;
        ASSERT_NEAR(inside, 0, 0.05f) << "the crate stood apart from the car's back after " << step << " steps";
        if (step == 0) {
            EXPECT_THAT(recorder.relativeVelocity, IsNear(Vec3(0, 0, 25), 0.5f));
            EXPECT_THAT(recorder.Take(), testing::Contains("hit Car"));
            // Cleared so that a second blow would show up in the check after the loop.
            recorder.relativeVelocity = kZero;
        }
    }
    // Touching again after a bounce on the road is no new blow.
    EXPECT_LT(Length(recorder.relativeVelocity), 1) << "a crate that rides on with the car was struck again";
    EXPECT_NEAR(body.velocity.z, 25, 1);
    EXPECT_NEAR(driven.Position().z, 60 * 25 * Time::Step(), 1e-3f) << "a velocity moved a placed body";
}

TEST_F(DynamicsTest, TheSameThrowAlwaysEndsTheSameWay) {
    AddRoad();
    AddCar({0, 1, 10});
    const auto landing = [this] {
        Object& dummy = AddDummy({0.9f, 1, 0});
        for (Rigidbody* bone : dummy.GetAllInChildren<Rigidbody>()) bone->velocity = {0, 2, 40};
        Step(100);
        // Takes the first dummy out of the second one's way without destroying it, so that its
        // head can still be read.
        dummy.SetActive(false);
        return dummy.FindInTree("Head")->Get<Rigidbody>()->PrecisePosition();
    };
    EXPECT_EQ(landing(), landing());
}

TEST_F(DynamicsTest, AWreckThatIsFreedInsideACarEasesOutAboveTheRoad) {
    SetUpLayerMatrix(physics);
    AddRoad();
    world.Find("Road")->SetLayer(PhysicsManager::Road);
    Object& car = AddCar({0, 1, 0});
    car.SetLayer(PhysicsManager::Car);
    Object& rider = NewObject("Rider");
    rider.SetLocalScale(6.298f);
    rider.SetPose({0.2f, 0, -2}, Euler(0, 180, 0));
    auto& body = rider.Add<Rigidbody>();
    body.constraints = Freeze::All;
    Object& wreck = rider.AddChild("Wreck");
    // Undoes the rider's scale, so the box is 0.8 x 1.2 x 2.5 in the world. It covers z from -3.25
    // to -0.75, and the car begins at -3, so the wreck starts almost wholly inside.
    wreck.SetLocalScale(1 / 6.298f);
    wreck.SetLayer(PhysicsManager::GhostMotorcycle);
    const auto& box = wreck.Add<BoxCollider>(Vec3{0.8f, 1.2f, 2.5f}, Vec3{0, 0.6f, 0});
    Step();

    body.constraints = Freeze::None;
    for (int step = 0; step < 200; ++step) {
        Step();
        // Pushing out the whole overlap in one step would fling the wreck away; the limit on speed
        // makes sure that it is eased out.
        ASSERT_LT(Length(body.velocity), 7);
        ASSERT_GT(box.WorldBounds().Min().y, -0.1f);
    }
    EXPECT_EQ(FindContacts(box.WorldVolume(), car.Get<Collider>()->WorldVolume(), -0.05f).count, 0);
}

TEST_F(DynamicsTest, AThrownRagdollStaysWholeAboveTheRoadAndComesToRest) {
    AddRoad();
    // The walls' inner faces are at x = -14 and 14, which the limit of 14.25 below refers to. They
    // reach 4000 ahead, while 750 steps at 130 cover at most 1950.
    for (const float x : {-16.f, 16.f}) AddBox("Wall", {x, 15, kFarDownTheRoad}, {4, 60, 8000});
    AddCar({0, 1, kFarDownTheRoad + 20});
    for (int seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        physics.solverIterations = seed % 2 == 0 ? 10 : 5;  // The lowest quality level has 5.
        RandomSequence random(seed);
        Object& dummy = AddDummy({random.Float(-3, 3), 2, kFarDownTheRoad}, Euler(random.InsideUnitSphere() * 180.f));
        const auto bones = dummy.GetAllInChildren<Rigidbody>();
        // Normalized before scaling, so the directions differ but the speed is 130 for each seed.
        const Vec3 velocity = 130.f * Normalized(Vec3{random.Float(-0.2f, 0.2f), random.Float(-0.3f, 0.05f), 1});
        std::vector<Vec3> sockets;
        for (Rigidbody* bone : bones) {
            bone->velocity = velocity;
            bone->drag = 0.2f;
            sockets.push_back(bone->Owner().LocalPosition());
        }

        float lowest = 1, widestGap = 0, furthestOut = 0;
        for (int step = 0; step < 750; ++step) {
            Step();
            // Starts at 1, so the first bone is not measured. For the others, a local position
            // that leaves its starting value means that a joint has been pulled apart.
            for (size_t index = 1; index < bones.size(); ++index) {
                const Object& bone = bones[index]->Owner();
                lowest = std::min(lowest, bone.Position().y);
                furthestOut = std::max(furthestOut, std::abs(bone.Position().x));
                widestGap = std::max(widestGap, Distance(bone.LocalPosition(), sockets[index]));
            }
        }
        EXPECT_GT(lowest, -0.25f);
        EXPECT_LT(furthestOut, 14.25f);
        EXPECT_LT(widestGap, 0.11f);
        for (const Rigidbody* bone : bones) EXPECT_LT(Length(bone->velocity), 0.1f) << bone->Owner().Name();
        dummy.Destroy();
        // Destroying takes effect during a step, so without this one the old dummy could still be
        // there when the next is thrown.
        Step();
    }
}

}  // namespace
}  // namespace velo
