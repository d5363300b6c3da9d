#pragma once

#include "game/frame/Script.h"

namespace velo {

class Player;

/// The rider's near-miss trigger. It keeps the smallest sideways gap to the cars in it, and to the hazards, and scores
/// that gap when one of them leaves.
class ScoreCollider : public Script {
private:
    static constexpr float kNoGap = 100;

    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Null for a collider that is neither car nor hazard.
    float* SmallestGapFor(const Collider& other);

    Ref<Player> player_;
    float minCarDistance_ = kNoGap, minConstructionDistance_ = kNoGap;
};

}  // namespace velo
