#pragma once

#include "game/frame/Script.h"
#include "game/world/PowerUpType.h"

namespace velo {

class ParticleSystem;
class Player;

/// A pooled pick-up that floats over the road, at its template's height. Its object has a trigger.
class PowerUp : public Script {
public:
    PowerUpType type = PowerUpType::Revive;
    Ref<Object> center;                    ///< What is seen, and vanishes when it is collected.
    Ref<ParticleSystem> collectParticles;  ///< Optional.

    void OnSpawn(Vec3 pos);
    void OnDespawn();

    /// Until a second after it was collected, or until it is left behind.
    bool IsAlive() const { return alive; }
    int LaneNumber() const { return laneNumber; }

private:
    void OnCreate() override { startPos = Owner().Position(); }
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    Routine AnimateOut();

    Vec3 startPos;
    Ref<Player> player;
    int laneNumber = 0;
    bool alive = false;
};

}  // namespace velo
