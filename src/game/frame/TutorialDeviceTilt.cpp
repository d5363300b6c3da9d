/*
 * Eases the object's local z angle against the sign of the rider's turn value and leaves it alone
 * while there is no rider.
 */
#include "game/frame/TutorialDeviceTilt.h"

#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "game/ui/SwayRotation.h"

namespace velo {

void TutorialDeviceTilt::Show() {
    if (swayRotation) swayRotation->SetEnabled(false);
}

void TutorialDeviceTilt::OnFrame() {
    const Player* rider = GameState::i().Player;
    if (!rider) return;
    // A turn value of 0.5 aims at -10 degrees.
    const float target = -kMostTilt * rider->TurnValue();
    Vec3 angles = Owner().LocalEuler();
    angles.z = LerpAngle(angles.z, target, 80 * Time::Delta());
    Owner().SetLocalEuler(angles);
}

}  // namespace velo
