#pragma once

#include "game/frame/Utilityx.h"
#include "game/world/HighwayManager.h"

namespace velo {

/// Shows its object on one highway only.
class HighwayParticleEffect : public Script {
public:
    int highwayNum = 0;

private:
    void OnEnable() override { Listen(HighwayManager::highwayChangedEvent, &HighwayParticleEffect::ShowFor); }
    void OnStart() override { ShowFor(HighwayManager::i()->CurrentHighwayID()); }

    void ShowFor(int highway) { Utilityx::SetVisibility(Owner(), highway == highwayNum); }
};

}  // namespace velo
