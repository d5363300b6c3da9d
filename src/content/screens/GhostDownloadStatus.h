#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// What covers the road while a versus run fetches its opponent's ghost.
void AddGhostDownloadStatus(Scene& scene);

}  // namespace velo
