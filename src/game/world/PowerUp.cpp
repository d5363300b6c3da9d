/*
 * Places a pooled pick-up on the road, passes its type to `PowerUpManager` when a motorcycle
 * touches it, and takes it back a second later or once the rider is 85 past it.
 */
#include "game/world/PowerUp.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/Player.h"
#include "game/world/PowerUpManager.h"
#include "game/world/SpawnManager.h"

namespace velo {

void PowerUp::OnSpawn(Vec3 pos) {
    Owner().SetLocalPosition(WithY(pos, startPos.y));
    Owner().SetActive(true);
    center->SetActive(true);
    laneNumber = SpawnManager::GetLaneForPosition(pos.x);
    player = GameState::i().Player;
    PowerUpManager::i()->Spawn();
    alive = true;
}

void PowerUp::OnDespawn() {
    Owner().SetActive(false);
    alive = false;
}

void PowerUp::OnStep() {
    if (!player || player->Owner().Position().z - Owner().Position().z > 85) OnDespawn();
}

void PowerUp::OnTriggerEnter(Collider& other) {
    // The hidden `center` marks the pick-up as collected, so another contact during the second
    // that `AnimateOut` waits does not engage it again.
    const bool collected = !center->ActiveSelf();
    if (!collected && other.Owner().Layer() == PhysicsManager::Motorcycle) StartRoutine(AnimateOut());
}

Routine PowerUp::AnimateOut() {
    center->SetActive(false);
    if (collectParticles) collectParticles->Play();
    PowerUpManager::i()->Engage(type);
    co_await Seconds(1);
    OnDespawn();
}

}  // namespace velo
