#pragma once

#include "game/frame/Script.h"

namespace velo {

class Player;

/// Drives the `Player` on its object by touches, tilt, keys and pad. Keys and the stick steer by standing in for tilt.
class PlayerInput : public Script {
public:
    bool AcceptsInput() const { return acceptsInput_; }
    void SetAcceptsInput(bool accepts) { acceptsInput_ = accepts; }
    /// The last frame's steering, whether or not it was applied.
    float TurnValue() const { return turnValue_; }

    /// Plays a trick and counts it, unless one is playing.
    void Taunt(int tauntNum);

private:
    struct Requests {
        bool brake = false, boost = false;
    };
    static constexpr int kNoFinger = -1;

    void OnCreate() override;
    void OnFrame() override;

    float ReadSteeringFinger();
    void ApplyAccelerateAndBrake(Requests requests);

    Ref<Player> motorcycle_;
    bool acceptsInput_ = false;
    float turnValue_ = 0;
    int currentTouchID_ = kNoFinger;
    Vec2 touchStartPos_;
};

}  // namespace velo
