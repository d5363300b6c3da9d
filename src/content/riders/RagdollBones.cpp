/*
 * Fits a rider's skeleton with the bodies, joints and colliders of a ragdoll. AddRagdollBones goes
 * once through kSegments, the list of bones that get a body, and then hands the hips to the
 * Ragdoll. The root must already carry a Ragdoll, and the bones must come in the order AddSkeleton
 * gives. Each bone's body starts kinematic and posed by the root's animator; nothing here lets it
 * fall.
 */
#include "content/riders/Figure.h"
#include "content/riders/RiderModels.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/Ragdoll.h"
#include "game/rider/RagdollBody.h"
#include "game/rider/RagdollJoint.h"

namespace velo {
namespace {

struct Segment {
    HumanBone bone;
    RagdollBone injury;
    Vec3 tip;  ///< From the joint.
    float radius, mass;
    Joint::Limits limits;
};

constexpr Joint::Limits kHip{.minBend = -25, .maxBend = 110, .twist = 20, .swing = 40};
constexpr Joint::Limits kShoulder{.minBend = -50, .maxBend = 160, .twist = 40, .swing = 75};
// Positive degrees swing a hanging limb forwards, so a knee gets a backward limit and an elbow a
// forward one.
constexpr Joint::Limits kKnee{.minBend = -130}, kElbow{.maxBend = 135};
constexpr Joint::Limits kEnd{.minBend = -35, .maxBend = 30, .twist = 15, .swing = 15};

// Parents stand before their children, so the body above a joint is there when the joint is added.
// The chest has no entry: the spine's capsule, 0.34 up from 1.08, reaches past it.
const Segment kSegments[] = {
    {HumanBone::Hips, RagdollBone::Pelvis, {0, -0.06f, 0}, 0.15f, 2.4f},
    {HumanBone::Spine,
     RagdollBone::Spine,
     {0, 0.34f, 0},
     0.16f,
     3.2f,
     {.minBend = -50, .maxBend = 25, .twist = 30, .swing = 25}},
    {HumanBone::Head,
     RagdollBone::Skull,
     {0, 0.15f, 0},
     0.16f,
     1,
     {.minBend = -45, .maxBend = 40, .twist = 60, .swing = 30}},
    {HumanBone::LeftUpperLeg, RagdollBone::LeftLeg, {0, -0.42f, 0}, 0.09f, 1.6f, kHip},
    {HumanBone::RightUpperLeg, RagdollBone::RightLeg, {0, -0.42f, 0}, 0.09f, 1.6f, kHip},
    {HumanBone::LeftLowerLeg, RagdollBone::LeftAnkle, {0, -0.42f, 0}, 0.07f, 1, kKnee},
    {HumanBone::RightLowerLeg, RagdollBone::RightAnkle, {0, -0.42f, 0}, 0.07f, 1, kKnee},
    {HumanBone::LeftFoot, RagdollBone::LeftToes, {0, -0.03f, -0.17f}, 0.06f, 0.4f, kEnd},
    {HumanBone::RightFoot, RagdollBone::RightToes, {0, -0.03f, -0.17f}, 0.06f, 0.4f, kEnd},
    {HumanBone::LeftUpperArm, RagdollBone::LeftArm, {0, -0.31f, 0}, 0.07f, 0.6f, kShoulder},
    {HumanBone::RightUpperArm, RagdollBone::RightArm, {0, -0.31f, 0}, 0.07f, 0.6f, kShoulder},
    {HumanBone::LeftLowerArm, RagdollBone::LeftWrist, {0, -0.29f, 0}, 0.055f, 0.5f, kElbow},
    {HumanBone::RightLowerArm, RagdollBone::RightWrist, {0, -0.29f, 0}, 0.055f, 0.5f, kElbow},
    {HumanBone::LeftHand, RagdollBone::LeftFingers, {0, -0.12f, 0}, 0.05f, 0.3f, kEnd},
    {HumanBone::RightHand, RagdollBone::RightFingers, {0, -0.12f, 0}, 0.05f, 0.3f, kEnd},
};

}  // namespace

void AddRagdollBones(Object& root, const std::vector<Ref<Object>>& bones) {
    Ragdoll& ragdoll = *root.Get<Ragdoll>();
    ragdoll.rootRigidbody = root.Add<Rigidbody>();
    ragdoll.rootRigidbody->isKinematic = ragdoll.rootRigidbody->swept = true;
    ragdoll.rootRigidbody->constraints = Freeze::Rotation;
    root.Add<SphereCollider>(0.05f, kUp * kHipHeight).excludedLayers =
        MaskOf(PhysicsManager::Car, PhysicsManager::Hazard);

    for (const Segment& segment : kSegments) {
        Object& bone = *bones[static_cast<int>(segment.bone)];
        auto& body = bone.Add<Rigidbody>();
        body.mass = segment.mass;
        body.isKinematic = body.swept = true;
        body.drag = 0.15f;
        body.angularDrag = 0.8f;
        body.posedBy = root.Get<Animator>();
        // The hips are the top of the skeleton, with no bone above them to be joined to.
        if (segment.bone != HumanBone::Hips) bone.Add<Joint>(segment.limits);
        // At the far end, so that the highlight, which runs to the parent, covers the bone.
        Object& tip = bone.AddChild("Bone", segment.tip);
        // Runs back from the tip and stops 15 % short of the joint: on an upper leg of 0.42 it
        // begins 0.063 below the hip.
        tip.Add<CapsuleCollider>(-segment.tip * 0.85f, kZero, segment.radius);
        tip.Add<RagdollJoint>().boneType = segment.injury;
    }
    ragdoll.bipedTransform = bones.front();
    // Has to follow the loop, which gives the hips their body.
    ragdoll.body = bones.front()->Get<Rigidbody>();
    bones.front()->Add<RagdollBody>().parent = ragdoll;
}

}  // namespace velo
