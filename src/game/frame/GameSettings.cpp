/*
 * Fetches the shipped settings from the resources by the path that GameSettings names.
 */
#include "game/frame/GameSettings.h"

#include "engine/core/Resources.h"

namespace velo {

std::shared_ptr<GameSettings> GameSettings::Shipped() { return Resources::Require<GameSettings>(kResourcePath); }

}  // namespace velo
