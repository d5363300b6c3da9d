#pragma once

namespace velo {

/// "Driving Workshop": free riding with hazards, ramps, crashes and a rider that rides by itself.
void RegisterDrivingScenes();

}  // namespace velo
