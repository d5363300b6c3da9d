#pragma once

#include "engine/render/Ribbon.h"

namespace velo {

/// A line through points.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;  ///< Otherwise the points are in the object's space.

private:
    void ListKnots(std::vector<Knot>& knots) const override;
};

}  // namespace velo
