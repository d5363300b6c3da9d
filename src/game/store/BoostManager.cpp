/*
 * Works on a copy of the player's boosts, split into whole tanks and a gauge, and writes their sum
 * back to the save. UseBoost drains the gauge, swaps in a reserve tank when it runs out and
 * restarts the timer that blocks boosting for a while. Whether boosts are infinite is settled from
 * a time stamp as a run starts and holds for that whole run.
 */
#include "game/store/BoostManager.h"

#include "game/frame/GameManager.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/TimestampManager.h"

namespace velo {
namespace {

constexpr float kDrainPerStep = 0.004f;  ///< Of a tank, which so lasts about five seconds.
constexpr float kEmptyGauge = 0.01f;
constexpr float kPauseSeconds = 1.5f;  ///< After each emptied tank.
constexpr int kInfiniteBoostSeconds = 360;
constexpr const char* kInfiniteBoostStamp = "Boost Reward";

}  // namespace

void BoostManager::OnEnable() {
    Listen(PlayerDataManager::playerLoadedEvent, [this](PlayerSave&, bool) { GetBoosts(); });
    Listen(GameManager::newGameEvent, [this](GameType, bool) { DecideInfiniteBoosts(); });
    Listen(GameManager::endGameEvent, [this](GameType, EndGameType) { StoreBoosts(); });
}

void BoostManager::GetBoosts() {
    const float saved = PlayerDataManager::i()->GetPlayer().Boosts();
    boosts_ = std::max(FloorToInt(saved), 0);
    // A save of 3.4 gives 3 tanks and a gauge of 0.4. A save of 3.0 leaves the gauge empty, so one
    // tank moves into it: 2 in reserve and a full gauge, still 3 in all.
    currentBoostTankAmount_ = saved - std::floor(saved);
    if (currentBoostTankAmount_ < kEmptyGauge && boosts_ > 0) LoadReserveTank();
}

// The next StoreBoosts overwrites this value unless GetBoosts has read it first.
void BoostManager::SetBoosts(float boosts) { PlayerDataManager::i()->GetPlayer().SetBoosts(boosts); }

void BoostManager::LoadReserveTank() {
    // Callers make sure that a tank is left.
    --boosts_;
    currentBoostTankAmount_ = 1;
}

bool BoostManager::HasFuel() const { return boosts_ > 0 || currentBoostTankAmount_ > kEmptyGauge; }

// The timer also starts at 0, so the first 1.5 seconds after creation count as a pause.
bool BoostManager::PauseIsOver() const { return timeSinceBoostDepletion_ > kPauseSeconds; }

float BoostManager::GetBoostFillAvailable() const {
    if (!HasFuel() || !PauseIsOver()) return 0;
    // Fuel with an empty gauge means a reserve tank is waiting, which is drawn as full.
    return currentBoostTankAmount_ < kEmptyGauge ? 1 : currentBoostTankAmount_;
}

bool BoostManager::IsBoostAvailable() const { return (infiniteBoosts_ || HasFuel()) && PauseIsOver(); }

void BoostManager::UseBoost() {
    // Nothing drains, so no new pause begins either.
    if (infiniteBoosts_) return;
    GiveSomeBoost(-kDrainPerStep);
    if (currentBoostTankAmount_ > kEmptyGauge) return;

    currentBoostTankAmount_ = 0;
    // The pause starts even when no reserve tank is left.
    timeSinceBoostDepletion_ = 0;
    if (boosts_ == 0) return;
    LoadReserveTank();
    boostCooldownCrumb.Play();
}

void BoostManager::GiveBoosts(int count, bool fillTank) {
    // A negative count takes tanks away, down to zero at the least.
    boosts_ = std::max(SaturatingAdd(boosts_, count), 0);
    if (fillTank) currentBoostTankAmount_ = 1;
    StoreBoosts();
}

void BoostManager::GiveInfiniteBoosts() { TimestampManager::i()->StampTime(kInfiniteBoostStamp); }

void BoostManager::DecideInfiniteBoosts() {
    constexpr int kNeverStamped = -1;
    const int seconds = TimestampManager::i()->SecondsSinceStamp(kInfiniteBoostStamp);
    // Without the first test, -1 would pass as a fresh stamp. 359 seconds still count, 360 do not.
    infiniteBoosts_ = seconds != kNeverStamped && seconds < kInfiniteBoostSeconds;
}

}  // namespace velo
