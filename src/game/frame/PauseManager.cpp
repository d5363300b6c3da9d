#include "game/frame/PauseManager.h"

namespace velo {

// TODO(#5): pausing.
void PauseManager::Reset() { paused_ = false; }

}  // namespace velo
