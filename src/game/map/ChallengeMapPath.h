#pragma once

#include <string>
#include <vector>

#include "game/frame/Script.h"

namespace velo {

class ChallengePathDrawer;
class MapPoint;

/// A chain of map points, one for each step of a challenge path and then its end, in child order.
class ChallengeMapPath : public Script {
public:
    const std::string& Name() const { return challengePathName_; }
    /// The region that it runs through.
    const std::string& RegionName() const { return regionName_; }
    const std::vector<Ref<MapPoint>>& MapPoints() const { return mapPoints_; }
    Ref<velo::ChallengePathDrawer> ChallengePathDrawer() const { return pathDrawer_; }

private:
    void OnCreate() override;

    std::string challengePathName_, regionName_;
    std::vector<Ref<MapPoint>> mapPoints_;
    Ref<velo::ChallengePathDrawer> pathDrawer_;
};

}  // namespace velo
