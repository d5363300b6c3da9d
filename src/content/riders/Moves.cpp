/*
 * Builds the animation controllers for riders, bikes and a tumbling body, from clips written as
 * poses in degrees. Controller stacks the same four layers for a rider and a bike: a base pose,
 * then lean, stance and taunts added on top. Only the base clips differ, so given the same
 * parameters both turn the pivots of AddPivots alike and stay together. RagdollController stands
 * apart, with one layer and one clip.
 */
#include "content/riders/Moves.h"

#include "content/riders/Figure.h"
#include "game/rider/RigAnimator.h"

namespace velo {
namespace {

// Degrees about x swing a hanging limb forwards and an upright bone backwards; about z they lean to the rider's right.
using Bones = std::vector<AnimationClip::BonePose>;
using Clip = std::shared_ptr<AnimationClip>;

// Pitch turns about this point, so a wheelie lifts the front and leaves the rear axle where it is.
constexpr Vec3 kRearAxle{0, 0.36f, 0.82f};
constexpr float kTauntLength = 1.3f;

Clip NewClip(float length, Wrap wrap = Wrap::Clamp) { return std::make_shared<AnimationClip>("", length, wrap); }

Clip Still(const Bones& bones) {
    Clip clip = NewClip(1);
    clip->Pose(0, bones);
    return clip;
}

/// Passes from no change through the poses, evenly spaced, and back to none.
Clip Flourish(const std::vector<Bones>& poses, float length = kTauntLength) {
    Clip clip = NewClip(length);
    // Rest is taken from the first pose alone, so that one must name every bone the later ones
    // move, and the list must not be empty.
    Bones rest = poses.front();
    for (auto& bone : rest) bone.degrees = kZero;
    clip->Pose(0, rest);
    // Four poses in 1.3 s fall at 0.26, 0.52, 0.78 and 1.04 s.
    for (size_t at = 0; at < poses.size(); ++at) clip->Pose(length * (at + 1) / (poses.size() + 1), poses[at]);
    clip->Pose(length, rest);
    return clip;
}

Clip Idle(const Bones& seat) {
    Clip clip = NewClip(3, Wrap::Loop);
    clip->Pose(0, seat).Rotation("Roll", {{0, {0, 0, -0.8f}}, {1.5f, {0, 0, 0.8f}}, {3, {0, 0, -0.8f}}});
    return clip;
}

Clip Lean(float side) {
    // The head gives back part of the lean: at full lean to the right, 36 + 8 - 20 leaves it 24
    // degrees over.
    return Still({{"Roll", {0, 0, 36 * side}},
                  {"Steering", {0, 7 * side, 0}},
                  {"Spine", {0, 0, 8 * side}},
                  {"Head", {0, 10 * side, -20 * side}}});
}

Bones LeftArm(Vec3 upper, float elbow) {
    return {{"LeftUpperArm", upper}, {"LeftLowerArm", {elbow, 0, 0}}, {"Chest", {14, 0, 0}}};
}

Clip Gesture(const Bones& one, const Bones& other) {
    Clip clip = Flourish({one, other, one, other});
    // The 1 goes out at 1.1 s, after the last pose at 1.04 s, while the arm is on its way back to
    // rest.
    clip->Send(0.02f, "GrabLeftHandleBarEvent", 0).Send(kTauntLength - 0.2f, "GrabLeftHandleBarEvent", 1);
    return clip;
}

Clip Standing() {
    Clip clip = NewClip(3.6f, Wrap::Loop);
    clip->Pose(0, {{"Chest", {2, 0, 0}},
                   {"Head", {0, -8, 0}},
                   {"LeftUpperArm", {-4, 0, 11}},
                   {"RightUpperArm", {-4, 0, -11}},
                   {"LeftLowerArm", {18, 0, 0}},
                   {"RightLowerArm", {18, 0, 0}},
                   {"LeftHand", {0, -70, 0}},
                   {"RightHand", {0, 70, 0}},
                   {"LeftUpperLeg", {0, -10, 5}},
                   {"RightUpperLeg", {0, 10, -5}}});
    clip->Pose(1.8f, {{"Chest", {-2, 4, 0}}, {"Head", {2, 8, 0}}});
    return clip;
}

SharedController Controller(const Clip& idle, const Clip& standing) {
    const auto rear = [](float degrees) {
        // The head turns back by 0.7 of the rearing, so at 27 degrees it tips by only 8.1.
        return Bones{{"Pitch", {degrees, 0, 0}}, {"Head", {-degrees * 0.7f, 0, 0}}};
    };
    const auto arms = [](float degrees) {
        return Bones{{"LeftUpperArm", {0, 0, degrees}}, {"RightUpperArm", {0, 0, -degrees}}};
    };
    AnimatorController::Layer taunts{
        .states = {{RigAnimator::kNoTaunt},
                   {"Taunt-Wheelie", Flourish({rear(27), rear(34), rear(24)})},
                   {"Taunt-FistPump1", Gesture(LeftArm({130, 0, 15}, -15), LeftArm({85, 0, 15}, 55))},
                   {"Taunt-FistPump2", Gesture(LeftArm({10, 0, 115}, -10), LeftArm({10, 0, 70}, 35))},
                   {"Taunt-EndGame", Flourish({arms(150), arms(115), arms(150), arms(115), arms(150)}, 2)}},
        .additive = true};
    // Starts at 1 to pass over the state without a taunt. A taunt is set off by the parameter of
    // its own name and returns once played through; neither change needs a fade, as each clip
    // begins and ends on no change.
    for (size_t at = 1; at < taunts.states.size(); ++at) {
        const std::string& name = taunts.states[at].name;
        taunts.transitions.push_back({.from = RigAnimator::kNoTaunt, .to = name, .when = {{name}}, .fade = 0});
        taunts.transitions.push_back({.from = name, .to = RigAnimator::kNoTaunt, .exitTime = 1, .fade = 0});
    }
    // Braking wins over accelerating: with both set, only the conditions of "Sit Up" hold. The
    // three sets of conditions leave no gap and no overlap.
    const AnimatorController::Layer stance{
        .states = {{"Cruise"},
                   {"Tuck",
                    Still({{"Spine", {-14, 0, 0}}, {"Chest", {-6, 0, 0}}, {"Head", {16, 0, 0}}, {"Pitch", {2, 0, 0}}})},
                   {"Sit Up", Still({{"Spine", {8, 0, 0}}, {"Head", {-8, 0, 0}}, {"Pitch", {-1, 0, 0}}})}},
        .transitions = {{.to = "Sit Up", .when = {{"Braking"}}},
                        {.to = "Tuck", .when = {{"Accelerating"}, {"Braking", false}}},
                        {.to = "Cruise", .when = {{"Accelerating", false}, {"Braking", false}}, .fade = 0.35f}},
        .additive = true};
    const AnimatorController::Layer lean{
        .states = {{.name = "Lean", .blendBy = "Lean", .blend = {{-1, Lean(-1)}, {0, Lean(0)}, {1, Lean(1)}}}},
        .additive = true};
    const AnimatorController::Layer base{
        .states = {{"Idle State", idle}, {"Stand Idle", standing}, {"IdleStand", standing}}};
    return std::make_shared<AnimatorController>(AnimatorController{{base, lean, stance, taunts}});
}

}  // namespace

Object& AddPivots(Object& root) {
    // "Frame" takes the axle's offset back off, so at rest what is built under it lies at the
    // root's origin.
    return root.AddChild("Stand").AddChild("Roll").AddChild("Pitch", kRearAxle).AddChild("Frame", -kRearAxle);
}

SharedController RiderController(const Posture& posture) {
    const float stoop = posture.stoop;
    // The bends add up to the stoop, 0.55 + 0.3 + 0.15 = 1, and the head gives back 0.85 of it: 38
    // leaves the face 5.7 degrees down. The thighs get back the hips' share, so they stay at 70
    // degrees whatever the stoop. The hips move by an offset from their standing height: the
    // default 0.97 becomes -0.01.
    return Controller(Idle({{"Hips", {-stoop * 0.55f, 0, 0}, posture.hips - kUp * kHipHeight},
                            {"Spine", {-stoop * 0.3f, 0, 0}},
                            {"Chest", {-stoop * 0.15f, 0, 0}},
                            {"Head", {stoop * 0.85f, 0, 0}},
                            {"LeftUpperArm", {55, 0, 32}},
                            {"RightUpperArm", {55, 0, -32}},
                            {"LeftLowerArm", {45, 0, -30}},
                            {"RightLowerArm", {45, 0, 30}},
                            {"LeftUpperLeg", {70 + stoop * 0.55f, -24, 0}},
                            {"RightUpperLeg", {70 + stoop * 0.55f, 24, 0}},
                            {"LeftLowerLeg", {-95, 0, 0}},
                            {"RightLowerLeg", {-95, 0, 0}}}),
                      Standing());
}

SharedController BikeController() {
    // Nothing in it depends on a bike, so every call shares one controller. The rider's standing
    // clip has no "Stand" track, so the bike alone moves aside.
    static const SharedController controller = Controller(
        Idle({}),
        Still({{"Stand", {0, -40, 0}, Vec3{-0.55f, 0, 0.75f}}, {"Roll", {0, 0, -7}}, {"Steering", {0, -18, 0}}}));
    return controller;
}

SharedController RagdollController() {
    const Clip flail = NewClip(2.4f);
    flail->Rotation("Hips", {{0, {-35, 0, 0}}, {0.7f, {-110, 0, 10}}, {2.4f, {-330, 0, -20}}});
    // Thirteen poses 0.2 s apart fill the 2.4 s. The limbs swap at each beat: the left arm goes
    // 35, 125, 35 while the right goes 125, 35, 125.
    for (int beat = 0; beat <= 12; ++beat) {
        const float swing = beat % 2 ? 1 : -1;
        flail->Pose(beat * 0.2f, {{"LeftUpperArm", {80 + 45 * swing, 0, 40}},
                                  {"RightUpperArm", {80 - 45 * swing, 0, -40}},
                                  {"LeftLowerArm", {35, 0, 0}},
                                  {"RightLowerArm", {35, 0, 0}},
                                  {"Head", {25, 15 * swing, 0}},
                                  {"LeftUpperLeg", {35 - 30 * swing, 0, 18}},
                                  {"RightUpperLeg", {35 + 30 * swing, 0, -18}},
                                  {"LeftLowerLeg", {-65 + 25 * swing, 0, 0}},
                                  {"RightLowerLeg", {-65 - 25 * swing, 0, 0}}});
    }
    return std::make_shared<AnimatorController>(AnimatorController{{{.states = {{"idle", flail}}}}});
}

}  // namespace velo
