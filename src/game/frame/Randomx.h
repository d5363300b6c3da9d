#pragma once

#include <span>

namespace velo::Randomx {

/// An index, drawn in proportion to the weights; 0 when there is none to draw.
int RandomWeighted(std::span<const float> weights);
int RandomWeighted(std::span<const int> weights);

}  // namespace velo::Randomx
