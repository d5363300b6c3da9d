/*
 * Moves a rider past a car in single physics steps and compares the messages that both sides, and
 * the child that carries the collider, have written down. RideTo sets the rider's place along the
 * road and steps once, so a list of z values reads as a list of steps. The constructor leaves the
 * rider 20 short of the car, out of touch, so a test begins with empty records.
 */
#include "engine/physics/PhysicsFixture.h"

namespace velo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A scaled, placed rider with a collider on a child, beside a car far down the road.
class ContactTest : public PhysicsFixture {
protected:
    ContactTest() {
        rider.Add<Rigidbody>().constraints = Freeze::All;
        // The scales of rider and part cancel out, 4 * 0.25 = 1, so the box measures 5 x 3 x 4 in
        // the world.
        rider.SetLocalScale(4);
        part.SetLocalScale(0.25f);
        RideTo(-20);
    }

    void RideTo(float z) {
        rider.SetPosition({0, 1, kFarDownTheRoad + z});
        Step();
    }

    Object& rider = NewObject("Rider");
    Object& part = rider.AddChild("Part");
    BoxCollider& box = part.Add<BoxCollider>(Vec3{5, 3, 4});
    // The car covers x from 1.7 to 4.3 and the box reaches 2.5, so they overlap by 0.8 there.
    // Along z they meet while their centres are less than 2 + 3 = 5 apart.
    Object& car = AddCar({3, 1, kFarDownTheRoad});
    ContactRecorder& onRider = rider.Add<ContactRecorder>();
    ContactRecorder& onPart = part.Add<ContactRecorder>();
    ContactRecorder& onCar = car.Add<ContactRecorder>();
};

TEST_F(ContactTest, TriggerGivesEnterStayAndExitToBothSidesEvenIfTheFirstDisablesItself) {
    box.isTrigger = true;
    // The box goes off in the middle of the exit round; the rider and the car must still be told.
    onPart.onExit = [this] { box.SetEnabled(false); };
    for (const float z : {-5.1f, -4.9f, 4.9f, 5.1f, 8.f}) RideTo(z);
    EXPECT_THAT(onPart.Take(), ElementsAre("enter Car", "stay Car", "exit Car"));
    EXPECT_THAT(onRider.Take(), ElementsAre("enter Car", "stay Car", "exit Car"));
    EXPECT_THAT(onCar.Take(), ElementsAre("enter Part", "stay Part", "exit Part"));
}

TEST_F(ContactTest, SwitchingOffGivesNoExit) {
    box.isTrigger = true;
    RideTo(0);
    box.SetEnabled(false);
    Step();
    box.SetEnabled(true);
    Step();
    // As a pool does it: hidden and shown elsewhere between two steps.
    car.SetActive(false);
    car.SetActive(true);
    RideTo(50);
    RideTo(0);
    car.Destroy();
    Step(3);
    // The enters are the first ride in, the box switched on again, and the car met anew after it
    // was hidden. The stay comes from the first step after Destroy, in which the car still takes
    // part; the other two steps are silent.
    EXPECT_THAT(onPart.Take(), ElementsAre("enter Car", "enter Car", "enter Car", "stay Car"));
}

TEST_F(ContactTest, PlacedBodiesTouchOnceForEachMeetingAndAreNotPushed) {
    for (const float z : {-4.f, -2.f, 0.f, 20.f, 0.f}) RideTo(z);
    EXPECT_THAT(onRider.Take(), ElementsAre("hit Car", "hit Car"));
    EXPECT_THAT(onCar.Take(), ElementsAre("hit Part", "hit Part"));
    EXPECT_EQ(onCar.relativeVelocity, kZero);
    EXPECT_THAT(onCar.contact.normal, IsNear(kRight, 1e-4f));
    EXPECT_THAT(onRider.contact.normal, IsNear(-kRight, 1e-4f));
    EXPECT_EQ(car.Position(), Vec3(3, 1, kFarDownTheRoad));
}

TEST_F(ContactTest, ShapesAreExactNotTheBoxesAroundThem) {
    car.SetWorldEuler({0, 45, 0});
    car.SetPosition({4.5f, 1, kFarDownTheRoad - 4});
    RideTo(0);
    // Without overlapping bounds the test would prove nothing. The nearest corner of the box lies
    // 2.83 from the car's centre along its width, and the car reaches only 1.3 that way.
    ASSERT_TRUE(box.WorldBounds().Intersects(car.Get<Collider>()->WorldBounds()));
    EXPECT_THAT(onCar.Take(), IsEmpty());
}

TEST_F(ContactTest, AChildKeepsItsOwnLayerAndPairsCanBeIgnored) {
    physics.SeparateAllLayers();
    physics.LetMeet(6, MaskOf(0));
    part.SetLayer(5);
    RideTo(0);
    EXPECT_THAT(onCar.Take(), IsEmpty());

    part.SetLayer(6);
    rider.SetLayer(5);
    Step();
    EXPECT_THAT(onCar.Take(), ElementsAre("hit Part"));

    // Moves away first: a contact that merely lasts gives no new hit, so silence would say nothing
    // about the ignored pair.
    RideTo(20);
    PhysicsSystem::IgnoreCollision(*car.Get<Collider>(), box);
    RideTo(0);
    EXPECT_THAT(onCar.Take(), IsEmpty());
}

TEST_F(ContactTest, AReparentedColliderLeavesItsBody) {
    EXPECT_EQ(box.Body(), rider.Get<Rigidbody>());
    part.SetParent(nullptr);
    EXPECT_EQ(box.Body(), nullptr);
}

TEST_F(ContactTest, QueriesSeeWhatMovedWithoutAStep) {
    car.SetLayer(10);
    car.SetPosition({-11, 1, 40});
    const Ray ray{{-11, 1, 0}, kForward};
    const auto hit = physics.Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Owner(), &car);
    EXPECT_THAT(hit->point, IsNear(Vec3(-11, 1, 37), 1e-4f));
    EXPECT_THAT(hit->normal, IsNear(-kForward, 1e-4f));
    EXPECT_FALSE(physics.Raycast(ray, 36));
    EXPECT_FALSE(physics.Raycast(ray, 100, MaskOf(9)));
    EXPECT_FALSE(physics.Raycast({car.Position(), kForward}));
    EXPECT_TRUE(physics.CheckSphere({-11, 1, 30}, 7.1f, MaskOf(10)));
    // The car is 4.7 away in x and 5 in y. Each is less than the radius of 6, but together they
    // make 6.9, so comparing bounds would give a false hit.
    EXPECT_FALSE(physics.CheckSphere({-17, 7, 40}, 6, MaskOf(10)));

    Object& post = NewObject("Post");
    post.Add<CapsuleCollider>(Vec3{-11, 0, 10}, Vec3{-11, 3, 10}, 0.5f).isTrigger = true;
    std::array<RaycastHit, 3> hits;
    ASSERT_EQ(physics.RaycastAll(ray, hits), 2);
    EXPECT_NEAR(hits[0].distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 37, 1e-4f);
    EXPECT_NEAR(physics.Raycast({{-11, 9, 10}, -kUp})->distance, 5.5f, 1e-4f);
    EXPECT_NEAR(physics.Raycast(ray, 100, kAllLayers, Triggers::Ignore)->distance, 37, 1e-4f);
}

}  // namespace
}  // namespace velo
