#pragma once

#include "game/frame/Script.h"

namespace velo {

class Player;

/// Moves the other player's rider of a match towards what its updates report: sideways by steering, and along the
/// road, on the host, to the distance ahead at which the guest sees itself.
class NetworkedPlayer : public Script {
public:
    static constexpr float kSidewaysSpeed = 1.5f;  ///< Units a second.
    static constexpr float kCatchUp = 0.15f;       ///< Of the rider's speed, along the road.

    /// A new target, and the seconds until the next update is due. The rotation is not applied.
    void MultiplayerUpdateTargets(Vec3 pos, Quat rot, float sp, float dt);

private:
    void OnFrame() override;

    Ref<Player> motorcycle_;
    float targetXPosition_ = 0;
    float startZOffset_ = 0, targetZOffset_ = 0;
    float startSpeed_ = 0, targetSpeed_ = 0;
    float startNetworkTime_ = 0, targetNetworkTime_ = 0;
};

}  // namespace velo
