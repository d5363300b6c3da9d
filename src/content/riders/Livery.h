#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace velo {

/// The colours and pattern of a garment or a paint job.
struct Livery {
    enum class Pattern { Plain, Stripe, Chevron, Plaid, Spots, Bands, Pinstripe, Checker, Flames, Blotches };

    Color base, accent;
    Pattern pattern = Pattern::Plain;

    /// In 0..1: x runs round from the middle line to the far side, and y along the length.
    Color At(Vec2 place) const;
};

}  // namespace velo
