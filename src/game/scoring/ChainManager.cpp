/*
 * Fills a meter while the player's rider boosts or scores, drains it while he brakes or does not
 * boost, and engages the BoostBonus power-up once the meter is above its threshold and the
 * cooldown has passed. Events reset this state: a new game clears it, a crash empties the meter,
 * and the end of a bonus or multiplier restarts the cooldown. boostBonusActive_ bars a second
 * bonus until one of these events.
 */
#include "game/scoring/ChainManager.h"

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "game/scoring/ScoreManager.h"
#include "game/world/PowerUpManager.h"

namespace velo {

void ChainManager::OnEnable() {
    Listen(ScoreManager::scoreEvent, &ChainManager::scoreEvent);
    Listen(GameManager::newGameEvent, [this](GameType, bool) {
        timeSinceLastBonus_ = 100;  // The first bonus needs no waiting.
        boostBonusPower_ = 0;
        boostBonusActive_ = false;
        enabled = true;
    });
    Listen(PowerUpManager::powerUpEndEvent, [this](PowerUpType type) {
        using enum PowerUpType;
        if (type != Multiplier2X && type != Multiplier3X && type != Multiplier4X && type != BoostBonus) return;
        timeSinceLastBonus_ = 0;
        boostBonusActive_ = false;
    });
    Listen(Player::motorcycleCrashedEvent, [this](const Player& rider, int) {
        if (&rider != GameState::i().Player) return;
        boostBonusPower_ = 0;
        boostBonusActive_ = false;
    });
}

bool ChainManager::Working() const { return enabled && GameState::i().Player && GameManager::ModeUsesBoostPowerUp(); }

bool ChainManager::CanGetBoostBonus() const { return timeSinceLastBonus_ > gameSettings->boostMultiplierCooldownTime; }

void ChainManager::Gain(float amount) {
    // Nothing is gained while a multiplier is in force.
    if (PowerUpManager::i()->CurrentMultiplier() == 1) boostBonusPower_ = Clamp(boostBonusPower_ + amount, 0, kFull);
}

// The upper limit is the threshold, not kFull, so any loss gives up the surplus at once. With a
// threshold of 50, losing 1 from 90 would leave 50, and a bonus needs more than that.
void ChainManager::Lose(float amount) { boostBonusPower_ = Clamp(boostBonusPower_ - amount, 0, kThreshold); }

void ChainManager::GiveBonusIfDue() {
    if (!boostBonusActive_ && boostBonusPower_ > kThreshold && CanGetBoostBonus()) GiveBoostBonus();
}

void ChainManager::GiveBoostBonus() {
    boostBonusActive_ = true;
    timeSinceLastBonus_ = 0;
    PowerUpManager::i()->Engage(PowerUpType::BoostBonus);
}

void ChainManager::scoreEvent(Player& rider, float) {
    if (!Working() || &rider != GameState::i().Player) return;
    Gain(scoreBonusIncrease);
    GiveBonusIfDue();
}

void ChainManager::OnFrame() {
    if (!GameState::i().GameActive || !Working()) return;
    const Player& rider = *GameState::i().Player;
    if (rider.isBraking || !rider.isBoosting) {
        Lose((rider.isBraking ? breakBonusDecrease : boostBonusCooldown) * Time::Delta());
    } else {
        Gain(boostBonusIncrease * Time::Delta());
        GiveBonusIfDue();
    }
    // The cooldown stands still while a bonus runs, and also when the early return above is taken.
    if (!boostBonusActive_) timeSinceLastBonus_ += Time::Delta();
}

}  // namespace velo
