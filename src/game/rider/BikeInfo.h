#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace velo {

class Material;

/// A motorcycle, and the keys of the parts that fit it.
class BikeInfo {
public:
    std::string name;        ///< The motorcycle's key.
    std::string prefabName;  ///< Its model, under "Prefabs/".
    int bodyVariant = 0;     ///< Which of the model's visual bodies is shown.
    std::string defaultPaintJob, defaultEngine, defaultWheels;
    std::vector<std::string> paintJobs, engines, wheels;
    std::shared_ptr<Material> glassMaterial;  ///< Of the headlight.

    /// With four entries, these move the model's targets: left hand, right hand, left foot, right foot.
    std::vector<Vec3> ikPos, ikRot;
    /// With two entries, the same for the left and right first-person hands.
    std::vector<Vec3> handsPos, handsRot;
    Vec3 cameraPathCenterPos, cameraPathCenterRot, cameraPathSidesOffset;
};

}  // namespace velo
