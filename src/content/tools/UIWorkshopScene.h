#pragma once

namespace velo {

/// "UI Workshop": the end screens of a run against a ghost, and the showcase of what an unlock level newly puts on
/// sale, with the icon camera.
void RegisterUIWorkshopScene();

}  // namespace velo
