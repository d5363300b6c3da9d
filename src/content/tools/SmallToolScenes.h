#pragma once

namespace velo {

/// "Model Spin", a motorcycle to turn with a finger, with the name maker beside it; and "Motorcycle Body", a prototype
/// of a body that finds the road and leans.
void RegisterSmallToolScenes();

}  // namespace velo
