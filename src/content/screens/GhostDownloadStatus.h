#pragma once

#include "engine/scene/Object.h"

namespace velo {

/// What covers the road while a versus run fetches its opponent's ghost.
void AddGhostDownloadStatus(Object& panel);

}  // namespace velo
