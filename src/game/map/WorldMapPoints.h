#pragma once

#include <functional>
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
    /// How far apart, across and along the map in its units, two pins must stand for neither's head or captions to
    /// cover the other's: a freely placed pin keeps at least one of the two from every other.
    Vec2 pinClearance{0, 0};

    const std::vector<Ref<MapPoint>>& RegularMapPoints() const { return regularMapPoints_; }
    const std::vector<Ref<ChallengeMapPath>>& ChallengePaths() const { return challengePaths_; }

    /// Null when no point has it.
    Ref<MapPoint> GetMapPointByHash(int hash) const;
    /// A point that no pin stands on or near: any of them, or the one of least `cost`. Null when there is none.
    /// Points where a pin would stand clear of the others' captions come first, and the steps of the paths named in
    /// `alsoOnPaths` may be taken too, and the stops kept for the free ride when asked.
    Ref<MapPoint> GetFreeMapPoint(const std::vector<MapPin>& currentMapItems,
                                  const std::function<float(const MapPoint&)>& cost = {},
                                  const std::function<bool(const MapPoint&)>& allowed = {},
                                  const std::vector<std::string>& alsoOnPaths = {},
                                  bool withFreeRideStops = false) const;

    /// Whether pins at the two places would cover each other's captions.
    bool Crowded(Vec3 a, Vec3 b) const;

private:
    void OnCreate() override;

    std::vector<Ref<MapPoint>> regularMapPoints_, freeRideStops_;
    std::vector<Ref<ChallengeMapPath>> challengePaths_;
};

}  // namespace velo
