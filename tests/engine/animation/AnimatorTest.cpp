/*
 * Plays short clips on a small figure, steps the world and compares the bones' poses with values
 * worked out by hand. Most clips shift the head along x, so HeadX() tells which of them play and
 * with what weight. The tests set parameters, run frames and then look, except where a call has to
 * take effect at once. A constraint, a clip player, a timeline and tweens are tried on the same
 * bones.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/animation/Timeline.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

using Controller = AnimatorController;

class MessageLog : public Component {
public:
    MessageLog() { Answer("Grab", &MessageLog::Grab); }
    std::vector<int> grabs;

private:
    void Grab(int state) { grabs.push_back(state); }
};

/// A figure that is only a head and a straight left arm, which hangs down.
class AnimationTest : public WorldFixture {
protected:
    /// Holds a target `x` to the side of its rest.
    static std::shared_ptr<AnimationClip> Shift(std::string name, float x, Wrap wrap = Wrap::Loop,
                                                std::string target = "Head") {
        // The single key is an offset from the rest position and holds throughout: with x 2 the
        // head, at rest at (0, 1.7, 0), stands at (2, 1.7, 0).
        auto clip = std::make_shared<AnimationClip>(std::move(name), 1.f, wrap);
        clip->Position(std::move(target), {{0, kRight * x}});
        return clip;
    }
    Animator& Animate(Controller controller) {
        return figure.Add<Animator>(std::make_shared<Controller>(std::move(controller)));
    }
    float HeadX() const { return head.LocalPosition().x; }

    AnimationSystem& system = world.AddSystem<AnimationSystem>();
    Object& stand = NewObject("Stand");
    Object& figure = stand.AddChild("Figure");
    Object& head = figure.AddChild("Head", {0, 1.7f, 0});
    Object& shoulder = figure.AddChild("LeftUpperArm", {0.2f, 1.5f, 0});
    Object& elbow = shoulder.AddChild("LeftLowerArm", {0, -0.3f, 0});
    Object& hand = elbow.AddChild("LeftHand", {0, -0.25f, 0});
};

TEST_F(AnimationTest, ATriggerPlaysAStateOnceWithItsMessagesAndFadesBack) {
    const auto taunt = Shift("taunt", 4, Wrap::Clamp);
    taunt->Send(0, "Grab", 0).Send(0.8f, "Grab", 1).Send(0.5f, "Unanswered");
    const auto& log = figure.Add<MessageLog>();
    Animator& animator = Animate({{{.states = {{"Idle", Shift("idle", 2)}, {"Taunt", taunt}},
                                    .transitions = {{.to = "Taunt", .when = {{"Go"}, {"Braking", false}}},
                                                    {.from = "Taunt", .to = "Idle", .exitTime = 1}}}}});
    animator.Play("No such state");
    animator.SetLayerWeight(7, 1);
    animator.SetBool("Braking", true);
    // Set while the other condition fails, the trigger stays pending through the half second and
    // fires once Braking is false, without being set again.
    animator.SetTrigger("Go");
    RunFor(0.5f);
    EXPECT_EQ(head.LocalPosition(), Vec3(2, 1.7f, 0));

    animator.SetBool("Braking", false);
    // A tenth of a second into the fade the head is halfway from 2 to 4.
    RunFor(0.1f);
    EXPECT_EQ(animator.CurrentState().name, "Taunt");
    EXPECT_NEAR(HeadX(), 3, 0.01f);
    RunFor(0.5f);
    EXPECT_EQ(HeadX(), 4);
    RunFor(2);
    EXPECT_EQ(HeadX(), 2);
    EXPECT_THAT(log.grabs, testing::ElementsAre(0, 1));
}

TEST_F(AnimationTest, LayersBlendAddAndMask) {
    const auto arms = Shift("arms", 100);
    // The mask lets through only the upper arm and what hangs from it, so the clip's shift of the
    // head by 100 must not show. Half weight turns the elbow's 90 degrees into 45.
    arms->Pose(0, {{"LeftUpperArm/LeftLowerArm", {90, 0, 0}}, {"Tail", {1, 2, 3}}});
    Animator& animator = Animate({{
        {.states = {{"Idle", Shift("idle", 2)}}},
        {.states = {{.name = "Lean",
                     .blendBy = "Lean",
                     .blend = {{-1, Shift("left", -1)}, {0, nullptr}, {1, Shift("right", 8)}}}},
         .additive = true},
        {.states = {{"Arms", arms}}, .weight = 0.5f, .mask = {"LeftUpperArm"}},
    }});
    // Lean is held to -1..1, blended between neighbouring clips and added to idle's 2: at 0.25 a
    // quarter of 8 gives 2 + 2 = 4, and at -1.5 the whole of -1 gives 1.
    for (const auto& [lean, x] : {std::pair(-1.5f, 1.f), {-0.5f, 1.5f}, {0.f, 2.f}, {0.25f, 4.f}, {3.f, 10.f}}) {
        animator.SetFloat("Lean", lean);
        RunFrames(1);
        EXPECT_FLOAT_EQ(HeadX(), x);
    }
    EXPECT_NEAR(elbow.LocalEuler().x, 45, 0.01f);

    animator.SetController(nullptr);
    RunFrames(1);
    EXPECT_EQ(HeadX(), 0);
}

TEST_F(AnimationTest, ALoopReturnsToItsFirstPoseAndSendsEachLap) {
    const auto nod = std::make_shared<AnimationClip>("nod", 1.f, Wrap::Loop);
    nod->Pose(0, {{"Head", kZero}}).Pose(0.5f, {{"Head", {40, 0, 0}}}).Send(0.3f, "Grab", 1);
    const auto& log = figure.Add<MessageLog>();
    Animator& animator = Animate({{{.states = {{"Nod", nod}}}}});
    // Three quarters into the third lap the head is halfway back from 40 degrees to 0. The message
    // has gone out at 0.3, 1.3 and 2.3 seconds.
    RunFor(2.75f);
    EXPECT_NEAR(head.LocalEuler().x, 20, 0.1f);
    EXPECT_EQ(log.grabs.size(), 3u);

    animator.Play("Nod", 0, 0.5f);
    animator.speed = 0;
    RunFrames(1);
    EXPECT_NEAR(head.LocalEuler().x, 40, 0.1f);
}

TEST_F(AnimationTest, IkReachesAMovingGripUnderAScaledTurnedParentAndAConstraintFollows) {
    // So far out a float steps by about 0.008, so the tolerance of 1e-3 below needs PreciseVec3
    // positions.
    stand.SetPose({3, 0, 100'000}, Euler(20, 130, -35));
    stand.SetLocalScale(6.298f);
    // The follower and the figure come first, yet must see this frame's grip.
    Object& helmet = NewObject("Helmet");
    helmet.Add<ParentConstraint>().sources = {{head}};
    Animator& animator = Animate({});
    Object& grip = stand.AddChild("Grip", {0.1f, 1.3f, -0.35f});
    grip.SetLocalEuler({10, 50, 0});
    auto& bike = grip.Add<ClipPlayer>();
    // The empty target is the grip itself, moved to x 0.2. That is 0.4 from the shoulder, within
    // the arm's 0.3 + 0.25, so the elbow has to bend.
    bike.AddClip(Shift("steer", 0.1f, Wrap::Loop, ""));
    bike.Play("steer");

    float weight = 1;
    std::optional<PreciseVec3> hint;
    animator.ikEvent.Connect([&](IkTargets& targets) {
        targets[Limb::LeftHand] = {grip.PrecisePosition(), grip.Rotation(), weight, weight, hint};
        targets.lookAt = grip.PrecisePosition();
    });
    const auto elbowAt = [&] { return figure.InverseTransformPoint(elbow.Position()); };
    RunFrames(1);
    EXPECT_THAT(hand.PrecisePosition(), IsNear(grip.PrecisePosition(), 1e-3));
    EXPECT_LT(Angle(hand.Rotation(), grip.Rotation()), 0.1f);
    EXPECT_LT(elbowAt().y, 1.3f);
    EXPECT_LT(Angle(-head.Forward(), Vec3(grip.PrecisePosition() - head.PrecisePosition())), 0.1f);
    EXPECT_EQ(helmet.PrecisePosition(), head.PrecisePosition());
    EXPECT_LT(Angle(helmet.Rotation(), head.Rotation()), 0.1f);

    hint = figure.TransformPoint({5, 1.5f, 0});
    RunFrames(1);
    EXPECT_THAT(hand.PrecisePosition(), IsNear(grip.PrecisePosition(), 1e-3));
    EXPECT_GT(elbowAt().x, 0.35f);

    // A playing clip would set the grip's position again. Nine units ahead is out of reach, so the
    // arm stretches straight towards it, its hand at z -0.55.
    bike.Stop("steer");
    grip.SetLocalPosition({0.2f, 1.5f, -9});
    RunFrames(1);
    EXPECT_THAT(figure.InverseTransformPoint(hand.Position()), IsNear(Vec3(0.2f, 1.5f, -0.55f), 0.01f));

    weight = 0;
    RunFrames(1);
    EXPECT_THAT(elbowAt(), IsNear(Vec3(0.2f, 1.2f, 0), 0.01f));
}

TEST_F(AnimationTest, ADisabledAnimatorLeavesTheBonesAloneAndGathersThemOnceEnabled) {
    Animator& animator = Animate({{{.states = {{"Idle", Shift("idle", 2)}}}}});
    animator.SetEnabled(false);
    elbow.SetLocalPosition(kOne);
    RunFrames(2);
    EXPECT_EQ(elbow.LocalPosition(), kOne);
    // Enabling alone, without a frame, restores the rest taken before the elbow was moved, though
    // no clip plays on the elbow.
    animator.SetEnabled(true);
    EXPECT_EQ(elbow.LocalPosition(), Vec3(0, -0.3f, 0));
}

TEST_F(AnimationTest, AConstraintWeighsItsSources) {
    Object& follower = NewObject("Follower");
    // Weights count as shares of their sum, 4: the head's source gives a quarter of (1, 1.7, 0)
    // and a quarter of 80 degrees.
    follower.Add<ParentConstraint>().sources = {{stand, 3}, {head, 1, kRight, Euler(0, 80, 0)}};
    RunFrames(1);
    EXPECT_THAT(follower.Position(), IsNear(Vec3(1, 1.7f, 0) / 4.f, 1e-5f));
    EXPECT_NEAR(follower.WorldEuler().y, 20, 0.01f);
}

TEST_F(AnimationTest, ClipPlayerCoversLowerLayersUntilAClipEnds) {
    auto& player = figure.Add<ClipPlayer>();
    player.AddClip(Shift("cheer", 10, Wrap::Clamp)).layer = 1;
    player.AddClip(Shift("sway", 0.5f)).additive = true;
    player.State("sway")->layer = -1;
    player.AddClip(Shift("idle", 2));
    for (const char* name : {"idle", "sway", "cheer", "unknown"}) player.Play(name);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(HeadX(), 10.5f);
    // A quarter of cheer and three quarters of idle make 2.5 + 1.5, and sway adds its 0.5 although
    // its layer is the lowest.
    player.State("cheer")->weight = 0.25f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(HeadX(), 4.5f);
    RunFor(1);
    EXPECT_FALSE(player.IsPlaying("cheer"));
    EXPECT_FLOAT_EQ(HeadX(), 2.5f);
}

TEST_F(AnimationTest, TimelineCrossFadesAndStopsAtItsEnd) {
    auto& timeline = stand.Add<TimelinePlayer>();
    auto& track = timeline.AddTrack<AnimationTrack>(figure);
    float zoom = 0;
    const auto second = Shift("second", 6);
    second->Float("", "zoom", Curve::Linear({{0, 0}, {1, 60}}), [&](Object&, float value) { zoom = value; });
    track.AddClip({.start = 0, .length = 2, .fadeOut = 1}, Shift("first", 2));
    // The clips overlap from 1 to 2, so at 1.5 the head is halfway from 2 to 6. This one ends 1.5
    // seconds into a loop of one second, which leaves the zoom at its half, 30.
    track.AddClip({.start = 1, .length = 1.5f, .fadeIn = 1}, second);
    int stops = 0;
    timeline.stoppedEvent.Connect([&] { ++stops; });

    timeline.Play();
    EXPECT_EQ(HeadX(), 2);
    RunFor(1.5f);
    EXPECT_NEAR(HeadX(), 4, 0.01f);
    RunFor(2);
    // The timeline has stopped by itself at 2.5 seconds, so this call must not raise the event
    // again.
    timeline.Stop();
    EXPECT_EQ(HeadX(), 6);
    EXPECT_NEAR(zoom, 30, 0.01f);
    EXPECT_EQ(stops, 1);
}

TEST_F(AnimationTest, TweensWaitEaseCompleteAndDieWithTheirOwner) {
    Time::SetScale(0.001f);
    int completions = 0;
    const auto complete = [&] {
        ++completions;
        Tween::Scale(stand, kOne * 2.f, 0);
    };
    Tween::Move(stand, {8, 0, 0}, 1,
                {.ease = Ease::OutQuad, .delay = 0.5f, .unscaledTime = true, .onComplete = complete});
    Tween::Move(head, kZero, 1, {.unscaledTime = true, .onComplete = complete});
    // In scaled time the two seconds below are only 0.002, so this tween does not complete. Nor
    // does the head's, as its owner is destroyed.
    Tween::Move(elbow, kZero, 1, {.onComplete = complete});
    head.Destroy();
    // Half the move is left after the delay: OutQuad gives 1 - 0.5 * 0.5 = 0.75, and 0.75 * 8 = 6.
    RunFor(1);
    EXPECT_NEAR(stand.Position().x, 6, 0.01f);
    RunFor(1);
    EXPECT_EQ(stand.Position().x, 8);
    EXPECT_EQ(stand.LocalScale().x, 2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace velo
