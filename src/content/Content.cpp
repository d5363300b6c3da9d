#include "content/Content.h"

#include "content/frame/GameSettingsAsset.h"
#include "content/workshop/PhysicsShowcase.h"
#include "content/workshop/StyleSheet.h"
#include "engine/ui/Sprite.h"

namespace velo {

void RegisterContent() {
    RegisterSprites();
    RegisterGameSettings();
    RegisterPhysicsShowcase();
    RegisterStyleSheet();
}

}  // namespace velo
