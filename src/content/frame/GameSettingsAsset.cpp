#include "content/frame/GameSettingsAsset.h"

#include "engine/core/Resources.h"
#include "game/frame/GameSettings.h"

namespace velo {

void RegisterGameSettings() {
    Resources::Register<GameSettings>(GameSettings::kResourcePath, [] {
        return std::make_shared<GameSettings>(
            GameSettings{.defaultCharacter = "SpeedJunkie", .defaultMotorcycle = "Patriot"});
    });
}

}  // namespace velo
