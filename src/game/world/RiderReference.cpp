/*
 * Picks the object whose z stands for a rider: the ragdoll's body if the state is Crashing and
 * that body exists, otherwise the rider's own.
 */
#include "game/world/RiderReference.h"

#include "engine/physics/Rigidbody.h"
#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "game/rider/Ragdoll.h"

namespace velo {

float ReferenceZ(const Player& rider) {
    const Ragdoll* ragdoll = rider.RiderRagdoll();
    const bool thrown = GameState::i().CurrentState == GameState::State::Crashing && ragdoll && ragdoll->body;
    return (thrown ? ragdoll->body->Owner() : rider.Owner()).Position().z;
}

}  // namespace velo
