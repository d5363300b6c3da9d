/*
 * Passes the player's boosting and braking to the animator as flags in each late frame, and starts
 * taunts through the triggers in a table. OnCreate finds the animator among the children; without
 * a player above it the flags are left alone, but taunts still work.
 */
#include "game/rider/RigAnimator.h"

#include "engine/animation/Animator.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr std::pair<std::string_view, std::string_view> kTriggers[] = {
    {"whellie", "Taunt-Wheelie"}, {"drive-act-2", "Taunt-FistPump2"}, {"drive-act-1", "Taunt-FistPump1"}};

}  // namespace

void RigAnimator::OnCreate() { animator_ = Owner().GetInChildren<velo::Animator>(); }

void RigAnimator::OnStart() {
    player_ = GetComponentUpwards<Player>();
    animator_->SetLayerWeight(1, 1);
}

void RigAnimator::OnLateFrame() {
    if (!player_) return;
    if (player_->isBoosting) {
        animator_->SetBool("Accelerating", true);
    } else if (player_->isBraking) {
        animator_->SetBool("Braking", true);
    } else {
        animator_->SetBool("Accelerating", false);
        animator_->SetBool("Braking", false);
    }
}

void RigAnimator::Taunt(std::string_view name) {
    for (const auto& [taunt, trigger] : kTriggers) {
        if (taunt == name) animator_->SetTrigger(trigger);
    }
}

bool RigAnimator::Taunting() const {
    const std::string_view state = animator_->CurrentState(kTauntLayer).name;
    if (state.empty()) return false;
    // A trigger still set counts as taunting, which covers the time between the call of Taunt and
    // the layer leaving its waiting state.
    return state != kNoTaunt ||
           std::ranges::any_of(kTriggers, [this](const auto& taunt) { return animator_->GetBool(taunt.second); });
}

}  // namespace velo
