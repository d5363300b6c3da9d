#include "content/Content.h"

#include "content/frame/GameSettingsAsset.h"

namespace velo {

void RegisterContent() { RegisterGameSettings(); }

}  // namespace velo
