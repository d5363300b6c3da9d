#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/frame/Script.h"
#include "game/map/WorldMapPinItem.h"

namespace velo {

class ChallengeMapPath;
class MapPoint;

/// The live points and paths of the loaded map, under the object that carries it.
class WorldMapPoints : public Script {
public:
    float minPointDistance = 1;  ///< Between a freely placed pin and any other, in the map's units.

    const std::vector<Ref<MapPoint>>& RegularMapPoints() const { return regularMapPoints_; }
    const std::vector<Ref<ChallengeMapPath>>& ChallengePaths() const { return challengePaths_; }

    /// Null when no point has it.
    Ref<MapPoint> GetMapPointByHash(int hash) const;
    /// A point that no pin stands on or near: any of them, or the one nearest to `near`. Null when there is none.
    Ref<MapPoint> GetFreeMapPoint(const std::vector<MapPin>& currentMapItems,
                                  std::optional<Vec3> near = std::nullopt) const;

private:
    void OnCreate() override;

    std::vector<Ref<MapPoint>> regularMapPoints_;
    std::vector<Ref<ChallengeMapPath>> challengePaths_;
};

}  // namespace velo
