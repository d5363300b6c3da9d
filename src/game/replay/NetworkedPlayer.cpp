/*
 * Smooths the other rider's movement between network updates. An update fixes start values,
 * targets and a time window on the shared clock; until that window ends, each frame moves the
 * ghost's body and blends its speed towards them. After it, this code leaves the rider alone until
 * the next update.
 */
#include "game/replay/NetworkedPlayer.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/NetworkTime.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

float LocalZ() { return GameState::i().Player ? GameState::i().Player->Owner().Position().z : 0; }

}  // namespace

void NetworkedPlayer::MultiplayerUpdateTargets(Vec3 pos, Quat /*rot*/, float sp, float dt) {
    if (!motorcycle_) motorcycle_ = GetComponent<Player>();
    if (!motorcycle_) return;
    startNetworkTime_ = NetworkTime::Time();
    targetNetworkTime_ = startNetworkTime_ + dt;
    const Vec3 at = motorcycle_->GhostRigidbody()->Position();
    // Aims twice as far across as the report asks: from 1 with a report of 1.5, the target is 2.
    targetXPosition_ = at.x + 2 * (pos.x - at.x);
    targetZOffset_ = pos.z;
    startZOffset_ = at.z - LocalZ();
    startSpeed_ = motorcycle_->Speed();
    targetSpeed_ = sp;
}

void NetworkedPlayer::OnFrame() {
    if (!motorcycle_) motorcycle_ = GetComponent<Player>();
    if (!motorcycle_ || motorcycle_->PlayerControlled() || !GameState::i().GameActive ||
        !GameManager::MultiplayerGame() || NetworkTime::Time() > targetNetworkTime_) {
        return;
    }
    const Ref<Rigidbody> body = motorcycle_->GhostRigidbody();
    Vec3 at = body->Position();
    at.x = MoveTowards(at.x, targetXPosition_, kSidewaysSpeed * Time::Delta());
    if (MultiplayerManager::i()->isServer && motorcycle_ == GameState::i().Opponent) {
        at.z = LocalZ() + MoveTowards(startZOffset_, targetZOffset_, kCatchUp * motorcycle_->Speed() * Time::Delta());
    }
    // A position that is not a number is dropped, so the body stays where it is.
    if (!std::isnan(at.x) && !std::isnan(at.y) && !std::isnan(at.z)) body->MovePosition(at);

    const float f = (NetworkTime::Time() - startNetworkTime_) / (targetNetworkTime_ - startNetworkTime_);
    // An update with a `dt` of 0 gives 0 / 0 within the same instant, and the clamp below would
    // let that through.
    if (std::isnan(f)) return;
    motorcycle_->SetSpeed(std::clamp(Lerp(startSpeed_, targetSpeed_, f), 0.f, Player::MaxSpeed()));
}

}  // namespace velo
