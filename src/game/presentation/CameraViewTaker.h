#pragma once

#include <array>
#include <string_view>

#include "game/frame/SingletonScript.h"

namespace velo {

/// Takes the picture of a close call.
class CameraViewTaker : public SingletonScript<CameraViewTaker> {
public:
    /// The rider's anchors to choose from.
    static constexpr std::array<std::string_view, 4> possibleViews = {"Front Tire Left View", "Front Tire Right View",
                                                                      "Left View", "Right View"};

    /// From an anchor with no car in the way, if there is one. The rig is back in its place when this returns.
    void TakeScoreScreenshot() const;
    /// Of the thrown rider, from close by and a little above, from the first side that nothing stands in front of.
    /// Falls back to the rig's own view while there is no ragdoll. The rig is back in its place when this returns.
    void TakeCrashScreenshot() const;
    static bool RaycastNoCars(Vec3 position, Vec3 direction, float distance);
};

}  // namespace velo
