#pragma once

#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

/// The player's boosts during play: whole tanks in reserve, and a gauge for the one in use. The save holds their sum,
/// and gets it at the end of a run and with every gift of tanks.
class BoostManager : public SingletonScript<BoostManager> {
public:
    AudioCrumb boostCooldownCrumb;  ///< Played when a reserve tank replaces an empty one.

    /// Tanks in reserve.
    int Boosts() const { return boosts_; }
    /// 0..1.
    float CurrentBoostTankAmount() const { return currentBoostTankAmount_; }
    /// Decided at the start of each run.
    bool HasInfiniteBoosts() const { return infiniteBoosts_; }
    /// With the tank in use, if it is more than half full.
    int GetRoundedBoosts() const { return SaturatingAdd(boosts_, currentBoostTankAmount_ > 0.5f); }
    /// The gauge as the speedometer draws it: empty during the pause that follows each emptied tank.
    float GetBoostFillAvailable() const;
    bool IsBoostAvailable() const;

    /// One fixed step of boosting.
    void UseBoost();
    void GiveBoosts(int count, bool fillTank);
    /// Tops up the gauge.
    void GiveSomeBoost(float amount) { currentBoostTankAmount_ = Clamp01(currentBoostTankAmount_ + amount); }
    /// For every run that starts in the next six minutes.
    void GiveInfiniteBoosts();

    /// Takes the tanks and the gauge from the save.
    void GetBoosts();
    /// Changes the save alone.
    void SetBoosts(float boosts);

private:
    void OnCreate() override { GetBoosts(); }
    void OnEnable() override;
    void OnFrame() override { timeSinceBoostDepletion_ += Time::Delta(); }

    void DecideInfiniteBoosts();
    void StoreBoosts() { SetBoosts(currentBoostTankAmount_ + static_cast<float>(boosts_)); }
    void LoadReserveTank();
    bool HasFuel() const;
    bool PauseIsOver() const;

    int boosts_ = 0;
    float currentBoostTankAmount_ = 0;
    float timeSinceBoostDepletion_ = 0;
    bool infiniteBoosts_ = false;
};

}  // namespace velo
