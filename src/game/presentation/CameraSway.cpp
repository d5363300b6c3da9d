/*
 * Runs an endless routine that turns the object from its present rotation to a random tilt about
 * the rest orientation, then picks the next.
 */
#include "game/presentation/CameraSway.h"

namespace velo {

void CameraSway::OnStart() {
    if (autoStart) Begin();
}

void CameraSway::Begin() {
    // Two routines at once would both write the rotation.
    StopAllRoutines();
    StartRoutine("SwayCamera", SwayCamera());
}

void CameraSway::Stop() {
    StopAllRoutines();
    Owner().SetLocalRotation(originalRotation_);
}

Routine CameraSway::SwayCamera() {
    while (true) {
        const Quat start = Owner().LocalRotation();
        const float yaw = random_.Float(-maxAngleOffset, maxAngleOffset);
        const float pitch = random_.Float(-maxAngleOffset, maxAngleOffset);
        // Measured from the rest orientation and not from `start`, so the tilts cannot add up and
        // wander off.
        const Quat end = originalRotation_ * AngleAxis(yaw, kUp) * AngleAxis(pitch, kRight);
        const float length = swayLength;
        for (float timer = 0; timer < length; timer += Time::Delta()) {
            Owner().SetLocalRotation(Slerp(start, end, timer / length));
            co_await NextFrame();
        }
        Owner().SetLocalRotation(end);
        // With no length the loop above never waits, and without this the routine would never give
        // the frame back.
        if (length <= 0) co_await NextFrame();
    }
}

}  // namespace velo
