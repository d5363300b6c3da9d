#pragma once

#include <string>
#include <vector>

namespace velo {

/// A motorcycle, and the keys of the parts that fit it.
// TODO(#4): its model, glass, and the places of hands, feet and the first-person camera.
class BikeInfo {
public:
    std::string name;  ///< The motorcycle's key.
    std::string defaultPaintJob, defaultEngine, defaultWheels;
    std::vector<std::string> paintJobs, engines, wheels;
};

}  // namespace velo
