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
    static bool RaycastNoCars(Vec3 position, Vec3 direction, float distance);
};

}  // namespace velo
