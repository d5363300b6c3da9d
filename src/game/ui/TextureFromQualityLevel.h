#pragma once

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "game/frame/Script.h"

namespace velo {

/// Gives a renderer the texture for the present quality level, or for the nearest one above it.
class TextureFromQualityLevel : public Script {
public:
    struct QualitySetting {
        int minimumLevel = 0;
        std::string textureName;  ///< A resource.
    };

    std::vector<QualitySetting> settings;  ///< From the highest level down.
    Ref<Renderer> rend;

private:
    void OnCreate() override {
        const auto chosen = std::find_if(settings.rbegin(), settings.rend(), [](const QualitySetting& setting) {
            return setting.minimumLevel >= Quality::Current().level;
        });
        if (chosen != settings.rend())
            rend->OwnMaterial().SetMainTexture(Resources::Load<Texture>(chosen->textureName));
        Destroy();
    }
};

}  // namespace velo
