#include "game/map/ChallengeMapPath.h"

#include "game/map/ChallengePathDrawer.h"
#include "game/map/MapPoint.h"

namespace velo {

void ChallengeMapPath::OnCreate() {
    challengePathName_ = Owner().Name();
    regionName_ = Owner().Parent() ? Owner().Parent()->Name() : "";
    // Only the children that are points count as steps.
    for (const Object* child : Owner().Children()) {
        if (Ref<MapPoint> point = child->Get<MapPoint>()) mapPoints_.push_back(point);
    }
    pathDrawer_ = Owner().Get<velo::ChallengePathDrawer>();
}

}  // namespace velo
