/*
 * Assembles a rider's model from its parts and passes changes of outfit, colour, visibility and
 * animation on to them. OnCreate must have run before the other methods can reach the animator,
 * the helmet's mount or the first-person hands. Hands exist only if a prefab is set, so the loops
 * over them may do nothing.
 */
#include "game/rider/Character.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/FirstPersonHand.h"

namespace velo {

void Dress(const std::vector<Ref<Renderer>>& bodies, const OutfitInfo& outfit) {
    for (int index = 0; Renderer * body : bodies) {
        // An index that matches no body leaves them all inactive.
        body->Owner().SetActive(index++ == outfit.bodyMesh);
        body->SetSharedMaterial(outfit.material);
    }
}

void Character::OnCreate() {
    animator_ = Owner().GetInChildren<velo::Animator>();
    characterIK_ = Owner().GetInChildren<velo::CharacterIK>();
    // The mount is made before the early return, so a rider without hands has one too.
    helmetTransform_ = animator_->Bone(HumanBone::Head)->AddChild("Helmet");
    if (!firstPersonHandPrefab) return;

    // The prefab is a left hand, and a negative x scale mirrors it into the right one. Left is
    // stored first, and SetHandsBike relies on that order.
    for (const float mirror : {1.f, -1.f}) {
        Object& hand = Instantiate(firstPersonHandPrefab, &Owner());
        hand.SetLocalScale(hand.LocalScale() * Vec3{mirror, 1, 1});
        firstPersonHands_.push_back(hand.Get<FirstPersonHand>());
    }
    SetHandVisibility(false);
}

void Character::SetOutfit(const OutfitInfo& outfit) {
    if (bodyRenderers.empty()) return;
    Dress(bodyRenderers, outfit);
    for (FirstPersonHand* hand : firstPersonHands_) hand->SetMaterial(outfit.material);
}

void Character::SetVisibility(bool on) {
    for (Renderer* body : bodyRenderers) body->SetEnabled(on);
}

void Character::SetHairVisibility(bool on) {
    if (hairRenderer) hairRenderer->SetEnabled(on);
}

void Character::SetHandVisibility(bool on) {
    for (FirstPersonHand* hand : firstPersonHands_) hand->Owner().SetActive(on);
}

void Character::SetColor(Color col) {
    for (Renderer* body : bodyRenderers) body->OwnMaterial().SetMainColor(col);
    if (hairRenderer) hairRenderer->OwnMaterial().SetMainColor(col);
}

void Character::SetAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    animator_->SetController(std::move(controller));
    // A taunt that is cut short here would never tell the hand to take hold again.
    if (characterIK_) characterIK_->GrabLeftHandleBarEvent(1);
}

void Character::SetHandsBike(Bike* bike) {
    // Passes 0 for the left hand and 1 for the right.
    for (int index = 0; FirstPersonHand * hand : firstPersonHands_) hand->SetBike(bike, index++);
}

}  // namespace velo
