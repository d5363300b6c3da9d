#pragma once

#include "engine/math/Random.h"
#include "game/frame/Script.h"

namespace velo {

/// Lets its object drift from one small tilt to the next, like a camera held by hand.
class CameraSway : public Script {
public:
    float maxAngleOffset = 1;  ///< Degrees.
    float swayLength = 1;      ///< Seconds from one tilt to the next.
    bool autoStart = false;

    void Begin();
    /// Snaps back to the rest orientation.
    void Stop();
    /// Takes the present rotation as the rest orientation.
    void SetDefaultOrientation() { originalRotation_ = Owner().LocalRotation(); }

private:
    void OnCreate() override { SetDefaultOrientation(); }
    void OnStart() override;

    Routine SwayCamera();

    Quat originalRotation_;
    /// It draws by the frame, which must not change how a run goes.
    RandomSequence random_;
};

}  // namespace velo
