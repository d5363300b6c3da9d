#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// The store's older strip of a hundred item buttons, over the store: a button at the top opens it on the store's
/// page, and its own tools select, show fewer buttons, press the store's unlock-now button and close it.
void AddStoreInventoryPanel(Scene& scene);

}  // namespace velo
