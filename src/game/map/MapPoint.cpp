/*
 * Builds a point's path and hash on first request, at creation at the latest, and keeps both, so
 * later renaming or reparenting changes neither.
 */
#include "game/map/MapPoint.h"

#include "game/map/WorldMapPointsInfo.h"

namespace velo {

void MapPoint::OnCreate() {
    challengePathName_ = Owner().Parent() ? Owner().Parent()->Name() : "";
    hash_ = GetHash();
}

const std::string& MapPoint::GetPathName() {
    if (fullPath_.empty()) fullPath_ = (Owner().Parent() ? Owner().Parent()->Name() : "") + "/" + Owner().Name();
    return fullPath_;
}

int MapPoint::GetHash() {
    // -1 marks a hash not yet worked out.
    if (hash_ == -1) hash_ = WorldMapPointsInfo::HashOf(GetPathName());
    return hash_;
}

}  // namespace velo
