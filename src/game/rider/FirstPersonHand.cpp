/*
 * Pins an arm to one of the bike's two hand targets, and dresses its mesh in a material.
 */
#include "game/rider/FirstPersonHand.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/render/MeshRenderer.h"
#include "game/rider/Bike.h"

namespace velo {

void FirstPersonHand::SetBike(const Bike* bike, int handNum) {
    // Without a bike or its record the constraint keeps the sources and the state it had.
    if (!bike || !bike->BikeInfo()) return;
    ParentConstraint& pin = *GetComponent<ParentConstraint>();
    pin.sources = {{.object = handNum == 0 ? bike->LeftFloatingHandTarget() : bike->RightFloatingHandTarget()}};
    pin.SetEnabled(true);
}

void FirstPersonHand::SetMaterial(MaterialPtr material) {
    Owner().GetInChildren<MeshRenderer>()->SetSharedMaterial(std::move(material));
}

}  // namespace velo
