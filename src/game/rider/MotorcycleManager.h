#pragma once

#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

/// The sounds and the crash effect that all riders share. Every scene that shows a rider has one.
class MotorcycleManager : public SingletonScript<MotorcycleManager> {
public:
    std::shared_ptr<AudioClip> boostClip, boostEndClip, brakeClip;
    std::vector<AudioCrumb> carHitCrumbs;
    std::vector<AudioCrumb> constructionHitCrumbs;  ///< For hazards and walls.
    Template crashParticlesPrefab;
};

}  // namespace velo
