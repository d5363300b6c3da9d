#pragma once

#include <cstdint>

namespace velo {

/// One bit for each of the 32 layers that physics and cameras tell objects apart by.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(auto... layers) { return (LayerMask{0} | ... | (LayerMask{1} << layers)); }

}  // namespace velo
