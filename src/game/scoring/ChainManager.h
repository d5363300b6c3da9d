#pragma once

#include <memory>

#include "game/frame/SingletonScript.h"

namespace velo {

class Player;
struct GameSettings;

/// The boost-bonus meter: close calls and boosting fill it, cruising and braking drain it, and past its threshold it
/// engages a score multiplier.
class ChainManager : public SingletonScript<ChainManager> {
public:
    std::shared_ptr<GameSettings> gameSettings;
    float boostBonusCooldown = 0.6f;   ///< Lost in a second of cruising.
    float boostBonusIncrease = 0.75f;  ///< Gained in a second of boosting.
    float scoreBonusIncrease = 1;      ///< Gained by a close call.
    float breakBonusDecrease = 1.5f;   ///< Lost in a second of braking.
    /// Whether the meter works at all. Every new run switches it on.
    bool enabled = true;

    bool BoostBonusActive() const { return boostBonusActive_; }
    float BoostBonusPower() const { return boostBonusPower_; }
    /// 1 at the threshold, and 2 when full.
    float BoostBonusProgress() const { return boostBonusPower_ / kThreshold; }
    /// The last multiplier ended long enough ago.
    bool CanGetBoostBonus() const;
    void GiveBoostBonus();

private:
    static constexpr float kThreshold = 5, kFull = 10;

    void OnEnable() override;
    void OnFrame() override;

    void scoreEvent(Player& rider, float gap);
    bool Working() const;
    /// Gains nothing while a multiplier runs.
    void Gain(float amount);
    void Lose(float amount);
    void GiveBonusIfDue();

    float boostBonusPower_ = 0;
    float timeSinceLastBonus_ = 0;
    bool boostBonusActive_ = false;
};

}  // namespace velo
