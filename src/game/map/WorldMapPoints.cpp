/*
 * Sorts the points of the loaded map into free ride stops, regular points and steps of paths, and
 * finds places for pins among them. OnCreate fills the three lists, and the lookups depend on it
 * having run. GetFreeMapPoint turns the hashes of the current pins back into points through
 * GetMapPointByHash, then weighs each possible place against them by distance and by Crowded.
 */
#include "game/map/WorldMapPoints.h"

#include "engine/math/Random.h"
#include "game/frame/Debugx.h"
#include "game/map/ChallengeMapPath.h"
#include "game/map/MapPoint.h"

namespace velo {

void WorldMapPoints::OnCreate() {
    // The steps of paths are kept for their paths: pins placed freely go to the other points.
    for (const Ref<MapPoint>& point : Owner().GetAllInChildren<MapPoint>()) {
        // Tested first, so a stop placed under a path still counts as a stop. Only the direct
        // parent is checked for a path.
        if (point->freeRideStop)
            freeRideStops_.push_back(point);
        else if (!point->Owner().Parent() || !point->Owner().Parent()->Get<ChallengeMapPath>())
            regularMapPoints_.push_back(point);
    }
    challengePaths_ = Owner().GetAllInChildren<ChallengeMapPath>();
}

Ref<MapPoint> WorldMapPoints::GetMapPointByHash(int hash) const {
    for (const auto* points : {&regularMapPoints_, &freeRideStops_}) {
        for (const Ref<MapPoint>& point : *points) {
            if (point && point->GetHash() == hash) return point;
        }
    }
    for (const Ref<ChallengeMapPath>& path : challengePaths_) {
        for (const Ref<MapPoint>& point : path->MapPoints()) {
            if (point && point->GetHash() == hash) return point;
        }
    }
    return nullptr;
}

Ref<MapPoint> WorldMapPoints::GetFreeMapPoint(const std::vector<MapPin>& currentMapItems,
                                              const std::function<float(const MapPoint&)>& cost,
                                              const std::function<bool(const MapPoint&)>& allowed,
                                              const std::vector<std::string>& alsoOnPaths,
                                              bool withFreeRideStops) const {
    std::vector<Ref<MapPoint>> taken;
    for (const MapPin& pin : currentMapItems) {
        // Hash 0 stands for no point, so such a pin blocks nothing.
        if (pin->mapPointHash == 0) continue;
        if (Ref<MapPoint> point = GetMapPointByHash(pin->mapPointHash)) taken.push_back(point);
    }
    std::vector<Ref<MapPoint>> places = regularMapPoints_;
    if (withFreeRideStops) places.insert(places.end(), freeRideStops_.begin(), freeRideStops_.end());
    for (const Ref<ChallengeMapPath>& path : challengePaths_) {
        if (std::ranges::count(alsoOnPaths, path->Name()) > 0)
            places.insert(places.end(), path->MapPoints().begin(), path->MapPoints().end());
    }
    std::vector<Ref<MapPoint>> candidates, clear;
    for (const Ref<MapPoint>& point : places) {
        const auto tooNear = [&](const Ref<MapPoint>& other) {
            const Vec3 gap = other->Owner().Position() - point->Owner().Position();
            // Compares squares, which spares a root: with a distance of 1, a gap of 0.6 by 0.7
            // gives 0.85 and is too near.
            return glm::dot(gap, gap) < minPointDistance * minPointDistance;
        };
        const auto crowds = [&](const Ref<MapPoint>& other) {
            return Crowded(other->Owner().Position(), point->Owner().Position());
        };
        if (std::ranges::any_of(taken, tooNear) || (allowed && !allowed(*point))) continue;
        candidates.push_back(point);
        if (std::ranges::none_of(taken, crowds)) clear.push_back(point);
    }
    // Clear places win outright, even over a crowded one of lower cost; crowded ones are used only
    // when no clear one is left.
    if (!clear.empty()) candidates = std::move(clear);
    if (candidates.empty()) {
        Debugx::Log("no available map points");
        return nullptr;
    }
    if (!cost) return Random().Pick(candidates);
    return *std::ranges::min_element(candidates, {}, [&cost](const Ref<MapPoint>& point) { return cost(*point); });
}

bool WorldMapPoints::Crowded(Vec3 a, Vec3 b) const {
    // Both gaps must be too small: with a clearance of (2, 3), pins 1 apart in x and 4 in z do not
    // crowd. The default clearance of zero never crowds.
    return std::abs(a.x - b.x) < pinClearance.x && std::abs(a.z - b.z) < pinClearance.y;
}

}  // namespace velo
