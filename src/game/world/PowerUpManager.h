#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/world/PowerUpType.h"

namespace velo {

class Player;
class PowerUp;

/// Owns the pick-ups, the countdown to the next one, and the effects that are running.
class PowerUpManager : public SingletonScript<PowerUpManager> {
public:
    /// A multiplier is reported as the type of the multiplier that results: a 2X on top of a 2X is `Multiplier3X`.
    static inline Event<PowerUpType> powerUpStartEvent, powerUpEndEvent;

    Template revivePowerUp, multiplier2XPowerUp, multiplier3XPowerUp, boostPowerUp, invinciblePowerUp;
    AudioClipPtr collectRevivePowerUpClip, collect2XPowerUpClip, collectBoostPowerUpClip, collectInvinciblePowerUpClip;
    int multiplierSeconds = 10;  ///< How long a multiplier or invincibility lasts.

    PowerUpManager() { Answer("EndInvincible", &PowerUpManager::EndInvincible); }

    /// 1 to 4.
    int CurrentMultiplier() const { return currentMultiplier; }
    float MultiplierTimeLeft() const { return multiplierTimeLeft; }
    /// The share of the multiplier's time that is left.
    float MultiplierAlphaLeft() const { return multiplierTimeLeft / static_cast<float>(multiplierSeconds); }
    bool Invincible() const { return invincible; }
    float InvincibleTimeLeft() const { return invincibleTimeLeft; }

    void Engage(PowerUpType type);
    void EndPowerUp(PowerUpType type);

    /// Below 0, one is due.
    float SecondsUntilNextPU() const { return secondsUntilNextPU; }
    /// A boost, a 2X or a 3X.
    static PowerUpType GetRandomType();
    /// One that is not on the road; null when there is none.
    PowerUp* GetPowerUp(PowerUpType type) const;
    const std::vector<Ref<PowerUp>>& PowerUpPool() const { return powerUpPool; }
    /// A pick-up has been placed: starts the countdown to the next.
    void Spawn();
    /// False towards the end of invincibility, so that the road is clear when it runs out.
    bool ShouldSpawnTraffic() const { return !invincible || invincibleTimeLeft > 5; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void OnNewGame(GameType type, bool firstRun);
    void OnCrash(Player& rider, int layer);
    void StartMultiplier(int multiplier);
    PowerUpType MultiplierType() const;
    void EndInvincible() { invincible = false; }

    int currentMultiplier = 1;
    float multiplierTimeLeft = 0;
    bool invincible = false;
    float invincibleTimeLeft = 0;
    float secondsUntilNextPU = 0;
    std::vector<Ref<PowerUp>> powerUpPool;
};

}  // namespace velo
