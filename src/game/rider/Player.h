#pragma once

#include <string>

#include "game/frame/Script.h"

namespace velo {

/// A rider on a motorcycle.
// TODO(#4): riding. These are what scoring calls.
class Player : public Script {
public:
    /// With the layer of what was hit.
    static inline Event<Player&, int> motorcycleCrashedEvent;

    bool isBraking = false, isBoosting = false;

    bool IsAlive() const { return true; }
    bool DoingTrick() const { return false; }
    void IncreaseSpeed(float /*amount*/) {}
    void RevEngine() {}
    void Taunt(int /*trick*/) {}
    void ShowFloatingText(const std::string& /*text*/, Vec3 /*offset*/) {}
};

}  // namespace velo
