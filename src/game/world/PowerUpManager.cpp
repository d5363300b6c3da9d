/*
 * Keeps the pool of pick-ups, times the next one and runs the effects of those collected. `Engage`
 * starts an effect and raises the start event; `OnStep` counts the effects down and ends them
 * through `EndPowerUp`, which raises the end event only if a multiplier or invincibility was
 * really running. The countdown to the next pick-up may fall below zero, and starts again when a
 * placed pick-up calls `Spawn`.
 */
#include "game/world/PowerUpManager.h"

#include "engine/math/Random.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/VOManager.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeManager.h"
#include "game/store/BoostManager.h"
#include "game/world/PowerUp.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

/// Seconds: usually 20 to 60, and one time in three from `soonest` to 40.
float DrawCountdown(float soonest) {
    return Random().Int(0, 3) == 0 ? Random().Float(soonest, 40) : Random().Float(20, 60);
}

void Collected(const AudioClipPtr& clip, std::string_view target) {
    AudioManager::i()->PlayClip(clip);
    ChallengeManager::i()->LogEvent(target, 1, true);
}

}  // namespace

void PowerUpManager::OnCreate() {
    Object& parent = NewObject("PowerUps");
    for (int copy = 0; copy < 5; ++copy) {
        for (const Template* prefab :
             {&revivePowerUp, &multiplier2XPowerUp, &multiplier3XPowerUp, &boostPowerUp, &invinciblePowerUp}) {
            if (!*prefab) continue;
            powerUpPool.push_back(Instantiate<PowerUp>(*prefab, &parent));
            // Hidden at once, because `GetPowerUp` hands out only inactive objects.
            powerUpPool.back()->OnDespawn();
        }
    }
}

void PowerUpManager::OnEnable() {
    Listen(GameManager::newGameEvent, &PowerUpManager::OnNewGame);
    Listen(Player::motorcycleCrashedEvent, &PowerUpManager::OnCrash);
}

void PowerUpManager::OnNewGame(GameType, bool) {
    // Set directly, not through `EndPowerUp`, so a new game raises no end events.
    currentMultiplier = 1;
    secondsUntilNextPU = DrawCountdown(20);
    invincible = false;
    // A call still pending from the last game would otherwise cut short an invincibility won in
    // this one.
    CancelCall("EndInvincible");
}

void PowerUpManager::OnCrash(Player& rider, int) {
    // Crashes of other riders are ignored. Invincibility is not ended here.
    if (&rider == GameState::i().Player) EndPowerUp(MultiplierType());
}

void PowerUpManager::OnStep() {
    if (currentMultiplier >= 2) {
        multiplierTimeLeft -= Time::Delta();
        if (multiplierTimeLeft < 0) EndPowerUp(MultiplierType());
    }
    if (invincible) {
        invincibleTimeLeft -= Time::Delta();
        if (invincibleTimeLeft < 0) EndPowerUp(PowerUpType::Invincible);
    }
    secondsUntilNextPU -= Time::Delta();
}

void PowerUpManager::Engage(PowerUpType type) {
    using Type = PowerUpType;
    switch (type) {
        case Type::Revive: AudioManager::i()->PlayClip(collectRevivePowerUpClip); break;
        case Type::Multiplier2X:
        case Type::Multiplier3X:
        case Type::Multiplier4X:
            // Multipliers add up: a 3X adds 2, so on top of a running 2 it gives 4, and
            // `StartMultiplier` caps the sum there.
            StartMultiplier(currentMultiplier + (type == Type::Multiplier2X ? 1 : type == Type::Multiplier3X ? 2 : 3));
            // Read after the multiplier has changed, so that the event reports the result and not
            // the pick-up.
            type = MultiplierType();
            break;
        case Type::EngineParts: break;
        case Type::Boost:
            BoostManager::i()->GiveBoosts(1, true);
            Collected(collectBoostPowerUpClip, "COLLECT_BOOSTS");
            break;
        // Sets the multiplier to 2 whatever it was, and the event keeps the `BoostBonus` type.
        case Type::BoostBonus: StartMultiplier(2); break;
        case PowerUpType::Invincible:
            invincible = true;
            invincibleTimeLeft = static_cast<float>(multiplierSeconds);
            CancelCall("EndInvincible");
            CallAfter("EndInvincible", 10);
            Collected(collectInvinciblePowerUpClip, "COLLECT_INVINCIBLE");
            break;
    }
    powerUpStartEvent.Raise(type);
    VOManager::i()->Play(VOManager::Type::CloseCall);
    Log::Info("got powerup: {}", ToString(type));
}

void PowerUpManager::StartMultiplier(int multiplier) {
    currentMultiplier = std::min(multiplier, 4);
    // The time starts over and is not added: with 3 seconds left, another multiplier brings it
    // back to `multiplierSeconds`.
    multiplierTimeLeft = static_cast<float>(multiplierSeconds);
    Collected(collect2XPowerUpClip, "COLLECT_2X_MULTIPLIER");
}

PowerUpType PowerUpManager::MultiplierType() const {
    if (currentMultiplier >= 4) return PowerUpType::Multiplier4X;
    return currentMultiplier == 3 ? PowerUpType::Multiplier3X : PowerUpType::Multiplier2X;
}

void PowerUpManager::EndPowerUp(PowerUpType type) {
    switch (type) {
        case PowerUpType::Multiplier2X:
        case PowerUpType::Multiplier3X:
        case PowerUpType::Multiplier4X:
        case PowerUpType::BoostBonus:
            // There is one multiplier, so any of these types ends it. At 1 none is running, and
            // returning here prevents a second end event.
            if (std::exchange(currentMultiplier, 1) == 1) return;
            break;
        case PowerUpType::Invincible:
            if (!std::exchange(invincible, false)) return;
            break;
        default: break;
    }
    powerUpEndEvent.Raise(type);
}

PowerUpType PowerUpManager::GetRandomType() {
    // The upper bound is left out, so the draw is 0 to 8: five in nine are boosts, one is a 3X and
    // three are a 2X.
    const int draw = Random().Int(0, 9);
    return draw < 5 ? PowerUpType::Boost : draw == 5 ? PowerUpType::Multiplier3X : PowerUpType::Multiplier2X;
}

PowerUp* PowerUpManager::GetPowerUp(PowerUpType type) const {
    for (PowerUp* powerUp : powerUpPool) {
        if (!powerUp->Owner().ActiveSelf() && powerUp->type == type) return powerUp;
    }
    Log::Info("No powerup available for: {}", ToString(type));
    return nullptr;
}

void PowerUpManager::Spawn() {
    secondsUntilNextPU = GameState::i().GameType == GameType::PvP ? Random().Float(12, 20) : DrawCountdown(15);
}

}  // namespace velo
