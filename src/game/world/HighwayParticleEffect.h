#pragma once

#include "engine/render/ParticleSystem.h"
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

    void ShowFor(int highway) {
        const bool shown = highway == highwayNum;
        Utilityx::SetVisibility(Owner(), shown);
        // Specks that nobody sees need not fly: they are let go, and come back warmed up when their highway does.
        if (ParticleSystem* specks = Owner().Get<ParticleSystem>()) specks->SetEnabled(shown);
    }
};

}  // namespace velo
