/*
 * Places a scaled blood splat where a body touches something, keeps all splats under one parent
 * object so that they can be cleared together, and stores the on/off setting in the cloud
 * preferences.
 */
#include "game/rider/BloodManager.h"

#include "engine/math/Random.h"
#include "engine/physics/Volume.h"
#include "game/persistence/CloudPrefs.h"
#include "game/rider/BloodSplat.h"
#include "game/rider/Ragdoll.h"

namespace velo {
namespace {

constexpr const char* kPreference = "Blood";

}  // namespace

void BloodManager::OnCreate() { bloodOn_ = CloudPrefs::GetInt(kPreference, 1) == 1; }

// Writes the preference only when the value changes, since exchange hands back the old one.
void BloodManager::SetBlood(bool on) {
    if (std::exchange(bloodOn_, on) != on) CloudPrefs::SetInt(kPreference, on ? 1 : 0);
}

void BloodManager::PlaceSplat(Ragdoll& ragdoll, const ContactPoint& contact, float force) {
    const Quat rotation = AngleAxis(Random().Float(-120, 120), kUp) * LookRotation(contact.normal);
    // The small lift keeps the splat from lying in the same plane as the surface. A force of 2
    // gives 0.3 of the prefab's scale, and anything from about 6.7 up gives full size.
    Object& splat = Instantiate(bloodPrefab, contact.point + kUp * 0.015f, rotation, &BloodParentTransform());
    splat.Get<BloodSplat>()->player = ragdoll;
    splat.SetLocalScale(splat.LocalScale() * Clamp(force * 0.15f, 0.01f, 1));
}

void BloodManager::ClearBlood() {
    for (Object* splat : BloodParentTransform().Children()) splat->Destroy();
}

// Made on first use, and again if the reference has become empty.
Object& BloodManager::BloodParentTransform() {
    if (!bloodParentTransform_) bloodParentTransform_ = NewObject("Blood");
    return *bloodParentTransform_;
}

}  // namespace velo
