/*
 * Prepares a player's motorcycle for display, then plays trick clips on it and weaves it around
 * its starting place. `OnCreate` finds the parts that the other methods use, and `OnStart` records
 * the position that driving departs from and returns to. Tricks and driving run as separate
 * routines, so a trick can play while the motorcycle weaves.
 */
#include "game/screens/AnimatedMotorcycle.h"

#include <array>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/Vectorx.h"
#include "game/rider/Player.h"
#include "game/scoring/ScoreCollider.h"
#include "game/screens/MenuVoice.h"

namespace velo {
namespace {

constexpr std::array kTricks{"whellie", "drive-act-2", "drive-act-1", "drift"};
constexpr int kTrickCount = kTricks.size();

}  // namespace

void AnimatedMotorcycle::OnCreate() {
    motorcycle_ = GetComponent<Player>();
    SetFlames(false);
    animationTarget_ = Owner().GetInChildren<ClipPlayer>();
    if (ClipState* loop = animationTarget_->State("drive-loop")) {
        loop->wrap = Wrap::Loop;
        loop->additive = true;
    }
    for (const char* name : {"drive-left", "drive-right"}) {
        ClipState* lean = animationTarget_->State(name);
        // Members not named here go back to their defaults, so the clip has to be carried over. At
        // speed 0 a lean clip does not advance by itself.
        if (lean)
            *lean = {.clip = lean->clip, .wrap = Wrap::Loop, .enabled = true, .layer = 1, .weight = 0.01f, .speed = 0};
    }
    motorcycle_->SetEnabled(false);
    motorcycle_->ScoreCollider()->SetEnabled(false);
}

void AnimatedMotorcycle::OnStart() {
    startPos_ = Owner().Position();
    GetComponent<Rigidbody>()->isKinematic = true;
    StopCollisions(*motorcycle_->crashCollidersGO);
    motorcycle_->SetSpeed(115);
}

void AnimatedMotorcycle::StopCollisions(Object& trans) {
    for (Collider* collider : trans.GetAllInChildren<Collider>(Search::IncludeInactive)) collider->Destroy();
}

void AnimatedMotorcycle::SetFlames(bool lit) {
    // Does nothing until `OnCreate` has found the player.
    if (motorcycle_) motorcycle_->SetFlames(lit, false);
}

void AnimatedMotorcycle::ShowName() { motorcycle_->ShowName(ToUpper(motorcycle_->GetCharacterID())); }

void AnimatedMotorcycle::HideName() { motorcycle_->HideName(); }

void AnimatedMotorcycle::Taunt(int trickNumI) {
    if (trickNumI == Player::kRandomTrick) trickNumI = Random().Int(0, kTrickCount);
    if (trickNumI < 0 || trickNumI >= kTrickCount) return;
    // The clips are asked, not `doingTrick_`, because `StopDriving` clears that flag without
    // stopping the clip.
    if (std::ranges::any_of(kTricks, [this](const char* clip) { return animationTarget_->IsPlaying(clip); })) return;
    StartRoutine("TrickHelper", TrickHelper(kTricks[static_cast<size_t>(trickNumI)]));
}

// Takes the name by value, so that the routine still owns it after the wait.
Routine AnimatedMotorcycle::TrickHelper(std::string clip) {
    const ClipState* state = animationTarget_->State(clip);
    if (!state) co_return;
    doingTrick_ = true;
    animationTarget_->Play(clip);
    co_await Seconds(state->Length());
    doingTrick_ = false;
}

// The voice line starts even when `Taunt` declines because a trick is playing.
void AnimatedMotorcycle::TauntWithVO() {
    Taunt(Player::kRandomTrick);
    StartRoutine(SayMenuTaunt(motorcycle_->GetCharacterID()));
}

void AnimatedMotorcycle::StartDriving() { StartRoutine("DriveHelper", DriveHelper()); }

void AnimatedMotorcycle::StopDriving(bool resetPos) {
    StopAllRoutines();
    // A `TrickHelper` stopped during its wait never reaches the line that clears this.
    doingTrick_ = false;
    if (resetPos) Owner().SetPosition(startPos_);
}

Routine AnimatedMotorcycle::DriveHelper() {
    constexpr float kLean = 0.05f;
    co_await Seconds(3);
    while (true) {
        // With side 1 and a draw of 1, the target is one unit along x and two along z from the
        // start. The way out leans by 0.05 and the way back by -0.05. Both legs are measured from
        // `startPos_`, so no error builds up over the rounds.
        const float side = Mathfx::RandomSign();
        const Vec3 target = startPos_ + Vec3{side * Random().Float(0, 1.4f), 0, 2};
        co_await Drift(startPos_, target, side * kLean);
        co_await Drift(target, startPos_, side * -kLean);
    }
}

Routine AnimatedMotorcycle::Drift(Vec3 from, Vec3 to, float lean) {
    // The lower bound of 2 keeps the divisions below away from zero.
    const auto length = static_cast<float>(Random().Int(2, 10));
    // The loop ends before the fraction reaches 1, so a leg stops just short of `to`; the next one
    // begins exactly there.
    for (float timer = 0; timer < length; timer += Time::Delta()) {
        Owner().SetPosition(Vector3x::Hermite(from, to, timer / length));
        motorcycle_->SetLeanRotation(Mathfx::Sin(0, lean, timer / length));
        co_await NextFrame();
    }
}

}  // namespace velo
