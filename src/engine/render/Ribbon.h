#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace velo {

/// The look that lines and trails share: a strip through a row of points.
class Ribbon : public Renderer {
public:
    Ribbon() { castShadows = false; }

    float startWidth = 1, endWidth = 1;  ///< In world units, whatever the object's scale.
    Color startColor, endColor;
    bool flat = false;  ///< Lies level, as tyre tracks do, instead of facing the camera.
    /// The length over which u runs from 0 to 1, for dashes and treads; 0 stretches that over the whole strip.
    float tileLength = 0;
    /// Ends each run of the strip in a half disc, so that strips that meet at an end or join one another from the side
    /// show no corner.
    bool roundEnds = false;

    Bounds WorldBounds() final;
    Geometry GeometryFor(const Viewpoint& viewpoint) final;

protected:
    struct Knot {
        Vec3 offset;         ///< From the object's position, along the world's axes.
        float along = 0;     ///< 0 has the start's width and colour, 1 the end's.
        float distance = 0;  ///< Along the strip, from any fixed place on it.
        bool joined = true;  ///< To the knot before.
    };

    virtual void ListKnots(std::vector<Knot>& knots) const = 0;

private:
    std::vector<Knot> knots_;
    Mesh mesh_;
};

}  // namespace velo
