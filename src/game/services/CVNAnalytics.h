#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The way to the analytics service.
// TODO(#8): normalise these and record them.
namespace velo::CVNAnalytics {

using Parameters = std::vector<std::pair<std::string, std::string>>;

inline void TrackEvent(std::string_view /*name*/) {}
inline void TrackEvent(std::string_view /*name*/, const Parameters& /*metaDict*/) {}
inline void TrackScreen(std::string_view /*name*/) {}

}  // namespace velo::CVNAnalytics
