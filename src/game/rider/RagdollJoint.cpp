/*
 * Turns the collisions of one bone into at most one break. A new contact may end the animated
 * flight, is then reported to the ragdoll, and is judged by force and chance if it is the hardest
 * so far. A break goes to the ragdoll first and, for the player's rider in the "Game" scene, on to
 * slow motion and the medical bill. Contacts that merely last can only end the flight.
 */
#include "game/rider/RagdollJoint.h"

#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "game/frame/PhysicsManager.h"
#include "game/frame/SlowMoManager.h"
#include "game/presentation/VibrationManager.h"
#include "game/rider/BloodManager.h"
#include "game/rider/Ragdoll.h"
#include "game/rider/RagdollManager.h"
#include "game/scoring/MedicalBillManager.h"

namespace velo {
namespace {

using Layer = PhysicsManager;

struct Injury {
    std::string_view name;
    int cost;
};

Injury InjuryOf(RagdollBone bone) {
    static constexpr Injury kInjuries[] = {
        {"Pelvis", 20000},     {"Spine", 100000},      {"Skull", 10000},        {"Left Leg", 5000},
        {"Right Leg", 5000},   {"Left Ankle", 2500},   {"Right Ankle", 2500},   {"Left Toes", 1000},
        {"Right Toes", 1000},  {"Left Arm", 5000},     {"Right Arm", 5000},     {"Left Wrist", 2500},
        {"Right Wrist", 2500}, {"Left Fingers", 1000}, {"Right Fingers", 1000},
    };
    const auto index = static_cast<size_t>(bone);
    // A value beyond the table gets a placeholder name and no cost instead of a read past the end.
    return index < std::size(kInjuries) ? kInjuries[index] : Injury{"Unknown Bone", 0};
}

bool OneIn(int count) { return Random().Int(0, count) == 0; }

}  // namespace

int RagdollJoint::GetBoneCost() const { return InjuryOf(boneType).cost; }

std::string_view RagdollJoint::GetBoneName() const { return InjuryOf(boneType).name; }

void RagdollJoint::OnCreate() {
    ragdoll_ = GetComponentUpwards<Ragdoll>();
    // This scales the mass in place, so two joints that find the same Rigidbody would make it 25
    // times as heavy.
    GetComponentUpwards<Rigidbody>()->mass *= 5;
    lineRenderer_ = AddComponent<LineRenderer>();
    lineRenderer_->SetEnabled(false);
    lineRenderer_->SetSharedMaterials({RagdollManager::i()->boneMaterial});
    lineRenderer_->startWidth = lineRenderer_->endWidth = 0.22f;
    lineRenderer_->points.resize(2);
    VibrationManager::Warm();
}

void RagdollJoint::ShowBone() {
    showBone_ = true;
    lineRenderer_->SetEnabled(true);
    // Sets both ends of the line now instead of waiting for the next late frame.
    OnLateFrame();
}

void RagdollJoint::OnLateFrame() {
    if (!showBone_ || !hasParent) return;
    lineRenderer_->points[0] = Owner().Position();
    lineRenderer_->points[1] = Owner().Parent()->Position();
}

void RagdollJoint::StopAnimation(int layer) const {
    if (layer != Layer::Motorcycle && layer != Layer::Ragdoll) ragdoll_->StopAnimation(layer);
}

void RagdollJoint::OnCollisionStay(const Collision& collision) { StopAnimation(collision.other.Owner().Layer()); }

void RagdollJoint::OnCollision(const Collision& collision) {
    const int layer = collision.other.Owner().Layer();
    StopAnimation(layer);
    if (!(MaskOf(layer) & MaskOf(Layer::Road, Layer::Car, Layer::Wall, Layer::Hazard))) return;

    const float force = Length(collision.relativeVelocity);
    ragdoll_->Hit(layer, collision, force);
    // Lighter repeats get no new draw: after a hit of 12, one of 9 is ignored and one of 14 is
    // judged. The maximum goes on rising after the break.
    if (force > maxHitVelocity_) {
        if (!broken_) JudgeImpact(layer, force);
        maxHitVelocity_ = force;
    }
    if (force > 1 && ragdoll_->TimeSinceLastVibration() > 0.5f) ragdoll_->Vibrate();

    // JudgeImpact breaks nothing at a force of 5 or less, so blood comes from later, gentler
    // contacts of a bone that is already broken.
    const bool bleeds = broken_ && force < 3 && layer != Layer::Car && layer != Layer::Wall && ragdoll_->shouldBleed;
    if (bleeds && BloodManager::Exists() && BloodManager::i()->BloodOn()) {
        BloodManager::i()->PlaceSplat(*ragdoll_, collision.contacts.front(), force);
    }
}

void RagdollJoint::JudgeImpact(int layer, float force) {
    const int toughness = layer == Layer::Road ? 1 : 2;
    // On the road a full break needs a force above a draw from 15 to 45, then a one in two chance;
    // on other layers that is 30 to 90 and one in four. A car hit above 5 has a further one in six
    // chance. Only if all this fails is a fracture tried, with fresh draws from a lower range.
    if ((force > Random().Float(15, 45) * toughness && OneIn(2 * toughness)) ||
        (layer == Layer::Car && force > 5 && OneIn(3 * toughness))) {
        ragdoll_->Vibrate();
        BreakHelper(false);
        Owner().Broadcast("BreakOrphan");
    } else if (force > Random().Float(5, 35) * toughness && OneIn(3 * toughness)) {
        BreakHelper(true);
    }
}

void RagdollJoint::BreakHelper(bool fracture) {
    // The first call settles the kind of injury: a fracture never becomes a full break, and
    // nothing is billed twice.
    if (std::exchange(broken_, true)) return;
    fractured_ = fracture;
    ragdoll_->BrokeBone();
    if (World::Current().SceneName() != "Game" || ragdoll_->BelongsToOpponent()) return;
    SlowMoManager::i()->SlowMo();
    // A fractured Skull adds 10000, a full break of it 20000.
    MedicalBillManager::i()->IncreaseBill(GetBoneCost() * (fracture ? 1 : 2));
}

}  // namespace velo
