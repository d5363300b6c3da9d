#pragma once

#include "engine/ui/CanvasImage.h"
#include "game/frame/Script.h"

namespace velo {

/// Shows the picture of the edition that this is; see `Utilityx::CurrentPlatformName`.
class SetSpriteFromPlatform : public Script {
public:
    SpritePtr iOSImage, androidImage;
    Ref<CanvasImage> image;

private:
    void OnCreate() override { image->SetSprite(androidImage); }
};

}  // namespace velo
