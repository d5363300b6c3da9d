/*
 * Plays a thrown rider's fall and keeps count of what it does. `Crash` resets the pose, frees the
 * bodies and launches the root. The animation then runs until `StopAnimation` or `Freeze` switches
 * the animator off. `Hit` sorts contacts into bills, ground hits and sounds. Flight distance,
 * bills and vibration leave out the opponent's ragdoll.
 */
#include "game/rider/Ragdoll.h"

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/VibrationManager.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/RagdollJoint.h"
#include "game/rider/RagdollManager.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/MedicalBillManager.h"
#include "game/services/AchievementManager.h"

namespace velo {
namespace {

constexpr int kVehicleCost = 50000;
// One unit is 0.002 * 5280 = 10.56 feet.
constexpr float kMilesPerUnit = 0.002f, kFeetPerMile = 5280;

}  // namespace

void Ragdoll::OnCreate() {
    jointList_ = Owner().GetAllInChildren<RagdollJoint>();
    childRBs_ = Owner().GetAllInChildren<Rigidbody>();
    animator_ = Owner().GetInChildren<Animator>();
    animator_->SetEnabled(false);
    helmetTransform_ = animator_->Bone(HumanBone::Head)->AddChild("Helmet");
    // The shadow stays only at quality level 1, so later uses have to test for it.
    if (shadowTransform && Quality::Current().level != 1) shadowTransform->Destroy();
    SetUpSounds();
}

void Ragdoll::OnEnable() { Listen(GameManager::freezeRagdollsEvent, &Ragdoll::Freeze); }

void Ragdoll::OnFrame() {
    UpdateSounds();
    timeSinceLastVibration_ += Time::Delta();
    aliveTime_ += Time::Delta();
}

void Ragdoll::OnLateFrame() {
    // The shadow follows the body but stays flat at a height of 0.02, however the body tumbles.
    if (shadowTransform) shadowTransform->SetPose(WithY(bipedTransform->Position(), 0.02f), Euler(-90, 0, 0));
}

void Ragdoll::Crash() {
    if (!rootRigidbody) return;
    // Enabling the animator is what puts every bone back in its place.
    animator_->SetEnabled(false);
    animator_->Play("idle", 0, 0);
    animator_->SetEnabled(true);
    for (Rigidbody* part : childRBs_) {
        // An earlier `StopAnimation` or `Freeze` may have left the parts kinematic, and an old
        // fall may have left them moving. Both are undone before the root gets its start velocity.
        part->isKinematic = false;
        part->velocity = part->angularVelocity = kZero;
    }
    rootRigidbody->detectCollisions = rootRigidbody->useGravity = true;
    rootRigidbody->velocity = startVel;

    // Ten seconds ago is long enough that the first car hit isn't taken for one just after a
    // ground hit.
    secondsSinceLastGroundHit_ = secondsSinceLastHitSound_ = secondsSinceLastBoneBreakSound_ = 10;
    FindVoice();
    // Two of these routines at once would add the same flight twice.
    StopRoutine("FlightDistanceHelper");
    StartRoutine("FlightDistanceHelper", FlightDistanceHelper());
}

Routine Ragdoll::FlightDistanceHelper() {
    float lastZ = bipedTransform->Position().z;
    while (!BelongsToOpponent() && ChallengeManager::Exists()) {
        const float z = bipedTransform->Position().z;
        distanceTraveled_ += (z - std::exchange(lastZ, z)) * kMilesPerUnit;
        // Reports the running total in whole feet: 0.01 miles is 52.8 and goes out as 52.
        ChallengeManager::i()->LogEvent("DISTANCE_TRAVELED_RAGDOLL", TruncateToInt(distanceTraveled_ * kFeetPerMile),
                                        false);
        co_await NextFrame();
    }
}

void Ragdoll::StopAnimation(int collisionLayer) {
    const bool immovable = collisionLayer == PhysicsManager::Wall || collisionLayer == PhysicsManager::Road;
    // A wall or the road ends the animation at once, anything else only after the minimum time.
    if (!Animating() || (!immovable && aliveTime_ < RagdollManager::i()->minCrashAnimationTime)) return;
    animator_->SetEnabled(false);
    // Hands the root's speed to all the parts before the root is made kinematic, so the limbs fly
    // on from the animated motion.
    SetVelocity(rootRigidbody->velocity);
    rootRigidbody->detectCollisions = false;
    rootRigidbody->isKinematic = true;
}

void Ragdoll::SetVelocity(Vec3 velocity) {
    for (Rigidbody* part : childRBs_) part->velocity = velocity;
}

void Ragdoll::Freeze() {
    animator_->SetEnabled(false);
    for (Rigidbody* part : childRBs_) part->isKinematic = true;
}

bool Ragdoll::Animating() const { return animator_->Enabled(); }

// A ragdoll without a player doesn't count as the opponent's.
bool Ragdoll::BelongsToOpponent() const { return player_ && player_ != GameState::i().Player; }

void Ragdoll::Hit(int layer, const Collision& collision, float force) {
    if (layer == PhysicsManager::Car && !BelongsToOpponent()) BillCar(collision.other.Owner());
    if (layer == PhysicsManager::Road) {
        HitGround(force);
    } else {
        PlayHitSound(layer, force);
    }
}

void Ragdoll::BillCar(const Object& car) {
    if (!MedicalBillManager::Exists()) return;
    // Each car is billed once, by its id. A repeated hit still goes on to the achievement below.
    if (std::ranges::find(carsHitList_, car.Id()) == carsHitList_.end()) {
        carsHitList_.push_back(car.Id());
        MedicalBillManager::i()->IncreaseBill(kVehicleCost);
    }
    // At 3.5 s, a car hit 0.2 s after touching the road counts, and one 0.4 s after doesn't.
    if (aliveTime_ > 3 && secondsSinceLastGroundHit_ < 0.3f && !GameManager::MultiplayerGame()) {
        AchievementManager::ReportAchievement("HIT_AND_RUN", 100);
    }
}

void Ragdoll::Vibrate() {
    if (!player_ || BelongsToOpponent()) return;
    VibrationManager::RagdollVibrate(1);
    timeSinceLastVibration_ = 0;
}

std::vector<Ref<RagdollJoint>> Ragdoll::BrokenBoneJoints() const {
    // Filters a copy, so `jointList_` keeps the whole joints too.
    std::vector<Ref<RagdollJoint>> broken = jointList_;
    std::erase_if(broken, [](const RagdollJoint* joint) { return !joint->Broken(); });
    return broken;
}

std::vector<std::string> Ragdoll::BrokenBoneNames() const {
    std::vector<std::string> names;
    for (const RagdollJoint* joint : BrokenBoneJoints()) {
        names.push_back((joint->Fractured() ? "Fractured " : "Broken ") + std::string(joint->GetBoneName()));
    }
    return names;
}

void Ragdoll::SetOutfit(const std::vector<Ref<Renderer>>& baseRenderers) {
    // Renderers are paired by index, so both lists need the same length and the same order.
    if (baseRenderers.size() != bodyRenderers.size()) return;
    for (size_t index = 0; index < bodyRenderers.size(); ++index) {
        const Renderer& worn = *baseRenderers[index];
        if (worn.SharedMaterials().size() != bodyRenderers[index]->SharedMaterials().size()) return;
        bodyRenderers[index]->SetSharedMaterials(worn.SharedMaterials());
        bodyRenderers[index]->Owner().SetActive(worn.Owner().ActiveSelf());
    }
}

void Ragdoll::SetOutfitWarningScreen() {
    const CharacterManager& roster = *CharacterManager::i();
    const std::string key = roster.GetSelectedCharacterOutfit(roster.GetSelectedCharacterBase());
    // If no record loads for the key, the ragdoll keeps what it has on.
    if (const auto outfit = Resources::Load<OutfitInfo>(OutfitInfo::kFolder + key)) Dress(bodyRenderers, *outfit);
}

void Ragdoll::SetHairVisibility(bool on) {
    if (hairRenderer) hairRenderer->SetEnabled(on);
}

void Ragdoll::SetPhysicsMaterial(const PhysicsMaterial& material) {
    // Every joint needs a collider on its own object, as the result is used unchecked.
    for (const RagdollJoint* joint : jointList_) joint->GetComponent<Collider>()->material = material;
}

}  // namespace velo
