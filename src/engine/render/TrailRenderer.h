#pragma once

#include "engine/render/Ribbon.h"

namespace velo {

/// A strip that its object leaves behind. Its start is at the object.
class TrailRenderer : public Ribbon {
public:
    bool emitting = true;  ///< While off, what is there fades and a gap is left.
    float lifetime = 1;    ///< Seconds.
    float spacing = 0.5f;  ///< The least distance between two corners.

    void Clear() { marks_.clear(); }

private:
    struct Mark {
        PreciseVec3 position;
        double time;
        float distance;
        bool joined;
    };

    int Order() const override { return kAfterMovement; }
    void OnDisable() override;
    void OnLateFrame() override;
    void ListKnots(std::vector<Knot>& knots) const override;

    std::vector<Mark> marks_;  ///< Oldest first. While emitting, the last one follows the object.
    bool drawing_ = false;
};

}  // namespace velo
