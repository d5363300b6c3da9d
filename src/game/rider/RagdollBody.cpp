/*
 * Times how long one body part keeps moving between touches of the road, hands the longest flight
 * up to the ragdoll, and now and then asks for slow motion during a fast climb.
 */
#include "game/rider/RagdollBody.h"

#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/frame/SlowMoManager.h"
#include "game/rider/Ragdoll.h"
#include "game/services/AchievementManager.h"

namespace velo {

void RagdollBody::OnCreate() { rb_ = GetComponent<Rigidbody>(); }

void RagdollBody::OnFrame() {
    const bool soaring = GameState::i().GameActive && timeInAir_ > 2 && rb_->velocity.y > 10;
    if (soaring && !parent->BelongsToOpponent() && Random().Int(0, 3) == 0) SlowMoManager::i()->SlowMo();
    if (Length(rb_->velocity) > 1) timeInAir_ += Time::UnscaledDelta();
}

void RagdollBody::OnCollision(const Collision& collision) {
    if (collision.other.Owner().Layer() != PhysicsManager::Road) return;
    // Taking the time and zeroing it in one step restarts the count even when the flight is no
    // record and the method returns early.
    const float flight = std::exchange(timeInAir_, 0);
    if (flight <= parent->TimeInAir()) return;
    parent->SetTimeInAir(flight);
    if (flight > 3 && !parent->BelongsToOpponent()) AchievementManager::ReportAchievement("EAGLE", 100);
}

}  // namespace velo
