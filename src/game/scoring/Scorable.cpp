/*
 * Turns a close pass into challenge events. The rider's near-miss trigger leaving a collider, on
 * the object itself or on a child with a `ScorableChild`, leads to `Score`, which then does
 * nothing more until `Reset`. The object's name and layer decide which events are sent.
 */
#include "game/scoring/Scorable.h"

#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/MotorcycleAnimation.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeManager.h"
#include "game/services/AchievementManager.h"
#include "game/world/Car.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

constexpr int kSemisForAchievement = 8;

bool IsNearMissTrigger(const Collider& collider) { return collider.Owner().Layer() == PhysicsManager::NearMiss; }

void Report(std::string_view target) { ChallengeManager::i()->LogEvent(target, 1, true); }

}  // namespace

// Collected once, so `Score` and `Reset` do not touch a collider added later.
void Scorable::OnCreate() { colliders_ = Owner().GetAllInChildren<Collider>(); }

void Scorable::Reset() {
    scored_ = false;
    for (Collider* collider : colliders_) {
        if (collider) collider->SetEnabled(true);
    }
}

void Scorable::OnTriggerExit(Collider& other) {
    if (IsNearMissTrigger(other)) Score();
}

void Scorable::Score() {
    // Tested and set in one step: when a second collider of the same object leaves the trigger,
    // the pass is only logged.
    if (std::exchange(scored_, true)) return Log::Info("{} already scored", Owner().Name());
    ReportKind();

    if (Contains(Owner().Name(), "Semi Truck")) {
        Report("CLOSE_CALLS_SEMI");
        // The count goes on past eight, so each further semi truck in the row reports the
        // achievement again.
        if (++semiTruckPassCount >= kSemisForAchievement) AchievementManager::ReportAchievement("FLEET_FRIENDLY", 100);
    } else {
        // A pass of anything else breaks the row, and the next semi truck counts as 1.
        semiTruckPassCount = 0;
    }

    const Player* rider = GameState::i().Player;
    if (Owner().Layer() == PhysicsManager::Roadblock && rider && rider->MotorcycleAnimation()) {
        rider->MotorcycleAnimation()->TauntNoWheelie();
    }
    for (Collider* collider : colliders_) {
        if (collider) collider->SetEnabled(false);
    }
}

// The kinds do not exclude each other: a name with both "police" and "van" in it sends the general
// event and one for each of the two.
void Scorable::ReportKind() const {
    const std::string_view name = Owner().Name();
    const Car* car = GetComponent<Car>();
    if (Owner().Layer() == PhysicsManager::Hazard) Report("CLOSE_CALLS_CONSTRUCTION");
    Report("CLOSE_CALLS");
    if (car && car->ParkedOnShoulder()) Report("CLOSE_CALLS_STALLED_CAR");
    if (ContainsIgnoreCase(name, "bus")) Report("CLOSE_CALLS_BUS");
    if (ContainsIgnoreCase(name, "concrete mixer") || ContainsIgnoreCase(name, "car trailer")) {
        Report("CLOSE_CALLS_HEAVY_EQUIPMENT_TRUCK");
    }
    if (ContainsIgnoreCase(name, "van")) Report("CLOSE_CALLS_VAN");
    if (ContainsIgnoreCase(name, "police")) Report("CLOSE_CALLS_POLICE_CAR");
}

void ScorableChild::OnTriggerExit(Collider& other) {
    Scorable* scorable = GetComponentUpwards<Scorable>();
    if (scorable && IsNearMissTrigger(other)) scorable->Score();
}

}  // namespace velo
