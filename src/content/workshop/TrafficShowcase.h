#pragma once

namespace velo {

/// The scene "Traffic Showcase": everything that can stand on the road, in a row. Space moves on to the next thing.
void RegisterTrafficShowcase();

}  // namespace velo
