/*
 * Builds the ragdoll as one tree: the pelvis holds the spine and both legs, the spine holds the
 * head and both arms, and each limb holds the next. A bone gets its body first, then its collider
 * and, but for the pelvis, a joint with limits. The masses add up to 77: 33 for pelvis, spine and
 * head, and 22 a side.
 */
#include "content/workshop/CrashDummy.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

Object& AddBone(Object& parent, std::string name, Vec3 position, float mass) {
    Object& bone = parent.AddChild(std::move(name), position);
    Rigidbody& body = bone.Add<Rigidbody>();
    body.mass = mass;
    body.swept = true;
    body.angularDrag = 0.5f;
    return bone;
}

/// A capsule from the joint to `end`.
Object& AddLimb(Object& parent, std::string name, Vec3 position, Vec3 end, float radius, float mass,
                const Joint::Limits& limits) {
    Object& bone = AddBone(parent, std::move(name), position, mass);
    bone.Add<CapsuleCollider>(kZero, end, radius);
    bone.Add<Joint>(limits);
    return bone;
}

// `x` is -1 or 1 and mirrors only the sideways offsets of hip and shoulder; the limits are the
// same on both sides.
void AddSide(Object& pelvis, Object& spine, const std::string& side, float x) {
    // Each vector serves twice, as the end of one capsule and as the place of the next bone, so
    // that a joint stays at the tip of the limb above it when a length changes.
    const Vec3 thigh{0, -0.45f, 0}, shin{0, -0.44f, 0}, arm{0, -0.3f, 0}, forearm{0, -0.28f, 0};
    Object& leg = AddLimb(pelvis, side + " Leg", {0.11f * x, -0.05f, 0}, thigh, 0.09f, 8,
                          {.minBend = -100, .maxBend = 25, .twist = 20, .swing = 35});
    Object& knee = AddLimb(leg, side + " Shin", thigh, shin, 0.07f, 5, {.maxBend = 130});
    AddLimb(knee, side + " Foot", shin, {0, 0, 0.17f}, 0.055f, 2,
            {.minBend = -20, .maxBend = 40, .twist = 15, .swing = 10});

    Object& upper = AddLimb(spine, side + " Arm", {0.27f * x, 0.42f, 0}, arm, 0.06f, 3,
                            {.minBend = -150, .maxBend = 50, .twist = 40, .swing = 80});
    // Knee and elbow each set a single bound, of opposite signs, so they fold opposite ways.
    Object& elbow = AddLimb(upper, side + " Forearm", arm, forearm, 0.05f, 2.5f, {.minBend = -135});
    AddLimb(elbow, side + " Hand", forearm, {0, -0.12f, 0}, 0.05f, 1.5f,
            {.minBend = -40, .maxBend = 40, .twist = 20, .swing = 30});
}

}  // namespace

void BuildCrashDummy(Object& root) {
    // With no joint, the pelvis is free to fall and takes the rest along. From its height of 1,
    // hip, knee and ankle come to 0.95, 0.5 and 0.06, so a foot of radius 0.055 just clears the
    // ground.
    Object& pelvis = AddBone(root, "Pelvis", {0, 1, 0}, 12);
    pelvis.Add<BoxCollider>(Vec3{0.36f, 0.22f, 0.22f});

    Object& spine = AddBone(pelvis, "Spine", {0, 0.12f, 0}, 16);
    spine.Add<BoxCollider>(Vec3{0.42f, 0.48f, 0.24f}, Vec3{0, 0.25f, 0});
    spine.Add<Joint>(Joint::Limits{.minBend = -25, .maxBend = 50, .twist = 30, .swing = 25});

    // The crown comes to 1 + 0.12 + 0.52 + 0.13 + 0.13 = 1.9.
    Object& head = AddBone(spine, "Head", {0, 0.52f, 0}, 5);
    head.Add<SphereCollider>(0.13f, Vec3{0, 0.13f, 0});
    head.Add<Joint>(Joint::Limits{.minBend = -40, .maxBend = 45, .twist = 60, .swing = 30});

    AddSide(pelvis, spine, "Left", -1);
    AddSide(pelvis, spine, "Right", 1);
}

}  // namespace velo
