#include "content/Content.h"

#include "content/frame/GameSettingsAsset.h"
#include "content/workshop/PhysicsShowcase.h"

namespace velo {

void RegisterContent() {
    RegisterGameSettings();
    RegisterPhysicsShowcase();
}

}  // namespace velo
