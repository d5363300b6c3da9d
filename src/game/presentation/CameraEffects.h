#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class Player;

/// Makes the riding views answer the boost and the brake: the field of view, the rider's eyes and the vignettes.
class CameraEffects : public SingletonScript<CameraEffects> {
public:
    // How the first-person view slides along the bike: units a second, and how far.
    float accelerateDelta = 0.25f;
    float decelerateDelta = 0.5f;
    float maxZOffset = 0.2f;

private:
    void OnLateFrame() override;

    void SlideEyes(const Player& rider) const;
};

}  // namespace velo
