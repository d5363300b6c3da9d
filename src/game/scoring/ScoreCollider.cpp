/*
 * Measures how closely the rider passes cars and hazards. For as long as something stays in the
 * trigger, `OnTriggerStay` lowers the smallest gap of its layer, and `OnTriggerExit` hands that
 * gap to `ScoreManager`. All cars in the trigger share one smallest gap, and all hazards another.
 */
#include "game/scoring/ScoreCollider.h"

#include "engine/physics/Collider.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/Player.h"
#include "game/scoring/ScoreManager.h"

namespace velo {

void ScoreCollider::OnStart() {
    player_ = GetComponentUpwards<Player>();
    // A rider on show scores nothing, and the other player's points arrive as packets.
    if (!GameManager::Exists() || (GameManager::MultiplayerGame() && player_ == GameState::i().Opponent)) Destroy();
}

float* ScoreCollider::SmallestGapFor(const Collider& other) {
    switch (other.Owner().Layer()) {
        case PhysicsManager::Car: return &minCarDistance_;
        case PhysicsManager::Hazard: return &minConstructionDistance_;
        default: return nullptr;
    }
}

void ScoreCollider::OnTriggerStay(Collider& other) {
    float* smallest = SmallestGapFor(other);
    if (!smallest) return;
    // Only the sideways axis counts: with centres 2 apart and an extent of 0.9, the gap is 1.1.
    const float betweenCentres = std::abs(other.Owner().Position().x - Owner().Position().x);
    *smallest = std::min(*smallest, std::abs(betweenCentres - other.WorldBounds().extents.x));
}

void ScoreCollider::OnTriggerExit(Collider& other) {
    float* smallest = SmallestGapFor(other);
    // The exchange passes on the old gap and starts the next measurement from `kNoGap`.
    if (smallest && player_ && player_->IsAlive()) ScoreManager::i()->Score(*player_, std::exchange(*smallest, kNoGap));
}

}  // namespace velo
