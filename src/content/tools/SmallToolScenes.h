#pragma once

namespace velo {

/// "Model Spin", a motorcycle to turn with a finger, with the name maker beside it.
void RegisterSmallToolScenes();

}  // namespace velo
