#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

/// The middle of one lane of a road segment: a curve through the object's children, taken in the order of their names.
class RoadPath : public Script {
public:
    int subdivisions = 32;  ///< Points of the curve between two nodes.
    std::vector<Ref<Object>> path;

    void RebuildPathList();
    int NodeCount() const { return static_cast<int>(path.size()); }
    Ref<Object> PathStart() const { return path.empty() ? nullptr : path.front(); }
    Ref<Object> PathMiddle() const { return path.empty() ? nullptr : path[path.size() / 2]; }
    Ref<Object> PathEnd() const { return path.empty() ? nullptr : path.back(); }
    /// A Catmull-Rom curve from the first node to the last, in world space.
    std::vector<Vec3> PathFromStart() const;
    /// The nearest point of the curve after its first; `position` itself when there is none.
    Vec3 ClosestPointOnPath(Vec3 position) const;

private:
    // Segments are pooled, and their nodes may have moved while they were away.
    void OnEnable() override { RebuildPathList(); }
};

}  // namespace velo
