#pragma once

#include "engine/math/Random.h"
#include "game/frame/Script.h"
#include "game/frame/Utilityx.h"

namespace velo {

/// Blinks every renderer on and under its object.
class HazardLight : public Script {
    static constexpr float kSecondsOn = 0.7f, kSecondsOff = 0.25f;

    void OnEnable() override {
        // The lowest quality has no such lights, and must see the same traffic.
        static RandomSequence phases;
        secondsPassedSinceChange = phases.Float(0, 0.5f);
        Utilityx::SetVisibility(Owner(), true);
    }

    void OnDisable() override { Utilityx::SetVisibility(Owner(), false); }

    void OnFrame() override {
        if (secondsPassedSinceChange > (lightsOn ? kSecondsOn : kSecondsOff)) {
            lightsOn = !lightsOn;
            secondsPassedSinceChange = 0;
            Utilityx::SetVisibility(Owner(), lightsOn);
        }
        secondsPassedSinceChange += Time::Delta();
    }

    bool lightsOn = false;
    float secondsPassedSinceChange = 0;
};

}  // namespace velo
