/*
 * Shows the snow effects only while they are wanted, the quality allows them and the current
 * highway is the snowy one, and decides again whenever the highway changes.
 */
#include "game/world/WeatherParticleEffects.h"

#include "engine/render/Quality.h"
#include "game/world/HighwayManager.h"

namespace velo {

constexpr int kSnowMountain = 1002;

void WeatherParticleEffects::OnEnable() {
    Listen(HighwayManager::highwayChangedEvent, [this](int) { SetVisible(visible_); });
}

void WeatherParticleEffects::OnStart() {
    // Having no highway manager counts as low quality, so that `SetVisible` stops before asking
    // for one.
    lowQuality_ = Quality::Current().level == 0 || !HighwayManager::Exists();
    Owner().SetChildrenActive(false);
    SetVisible(visible_);
}

void WeatherParticleEffects::SetVisible(bool visible) {
    visible_ = visible;
    const bool snowing = visible && !lowQuality_ && HighwayManager::i()->CurrentHighwayID() == kSnowMountain;
    for (Object* effect : snowEffects) effect->SetActive(snowing);
}

}  // namespace velo
