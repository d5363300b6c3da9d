/*
 * Runs the rider's show moves: tricks, the swerving entrances, the title and lean loops, the
 * standing pose and slow motion. A trick goes by name to whichever animators the rider has. The
 * timed moves are routines that advance once a frame. The entrances steer through `Turn`, which
 * keeps the lean in `turnValue_`, and their closing stretch ends as soon as the player steers.
 */
#include <array>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/frame/Vectorx.h"
#include "game/presentation/VOManager.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterAnimator.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/MotorcycleAnimation.h"
#include "game/rider/MotorcycleAnimator.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerInput.h"

namespace velo {
namespace {

// The index is the trick number, and the names reach the animators exactly as spelt here. The
// wheelie has to stay first, because the draws that leave it out start at 1.
constexpr std::array<std::string_view, 3> kTricks = {"whellie", "drive-act-2", "drive-act-1"};
constexpr int kWheelie = 0;
constexpr int kTrickCount = kTricks.size();

}  // namespace

bool Player::DoingTrick() const {
    return doingTrick_ || (characterAnimator_ && characterAnimator_->Taunting()) ||
           (motorcycleAnimator_ && motorcycleAnimator_->Taunting());
}

void Player::Taunt(int trick) {
    if (StartTrick(trick)) VOManager::i()->Play(VOManager::Type::CloseCall, GetCharacterID());
}

void Player::TauntWithoutVO(int trick) { StartTrick(trick); }

// Returns whether a trick began, so that `Taunt` speaks only then. `kRandomTrick` passes the range
// check as the lowest number and is replaced before it can index `kTricks`. In first person, a
// drawn 0 is drawn again from 1 and 2.
bool Player::StartTrick(int trick) {
    if (trick < kRandomTrick || trick >= kTrickCount || DoingTrick()) return false;
    if (trick == kRandomTrick) trick = Random().Int(0, kTrickCount);
    // From the saddle, a wheelie would show nothing but sky.
    if (trick == kWheelie && firstPerson_) trick = Random().Int(1, kTrickCount);
    PlayTrick(trick);
    return true;
}

// Doesn't ask whether a trick is under way, so `DriveInTaunt` can play over one. The index is not
// checked here: the caller has to keep it below `kTrickCount`.
void Player::PlayTrick(int trick) {
    const std::string_view name = kTricks[static_cast<size_t>(trick)];
    if (motorcycleAnimation_) motorcycleAnimation_->Taunt(name);
    if (characterAnimator_) characterAnimator_->Taunt(name);
    if (motorcycleAnimator_) motorcycleAnimator_->Taunt(name);
}

void Player::TauntWheelie() {
    if (motorcycleAnimation_) motorcycleAnimation_->TauntWheelie();
    if (characterAnimator_) characterAnimator_->Taunt(kTricks[kWheelie]);
    if (motorcycleAnimator_) motorcycleAnimator_->Taunt(kTricks[kWheelie]);
}

void Player::StoreTaunt() {
    TauntWithoutVO(kRandomTrick);
    StartRoutine(StoreVoiceHelper());
}

Routine Player::StoreVoiceHelper() {
    // The voice gets one frame to turn up. It is then looked up again and passed on whatever the
    // result.
    if (!VOManager::i()->GetCharacterVO(GetCharacterID())) co_await NextFrame();
    VOManager::i()->Play(VOManager::Type::MenuCustomize, VOManager::i()->GetCharacterVO(GetCharacterID()));
}

void Player::AnimateDriveIn(bool firstRun) { StartRoutine(DriveInHelper(firstRun)); }

void Player::AnimateDriveIn2() { StartRoutine(DriveInHelper2()); }

void Player::DriveInTaunt(int firstTrick) {
    PlayTrick(Random().Int(firstTrick, kTrickCount));
    VOManager::i()->Play(VOManager::Type::LevelStart, GetCharacterID());
}

Routine Player::DriveInTauntHelper(bool firstRun) {
    co_await Seconds(Random().Float(0.4f, 0.6f));
    // A first run draws from all three tricks, a later one from 1 and 2.
    DriveInTaunt(firstRun ? kWheelie : kWheelie + 1);
}

bool Player::Steered() const {
    const PlayerInput* input = GetComponent<PlayerInput>();
    // A turn of 0.05 or less to either side doesn't count, so a slight touch leaves the entrance
    // in charge.
    return input && input->AcceptsInput() && std::abs(input->TurnValue()) > 0.05f;
}

Routine Player::Swerve(float seconds, float strength) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        Turn(Mathfx::Sin(0, strength, elapsed / seconds));
        co_await NextFrame();
    }
}

Routine Player::DriveInHelper(bool firstRun) {
    SetFlames(true, true);
    StartRoutine(DriveInTauntHelper(firstRun));
    co_await Swerve(0.8f, 0.15f);
    co_await Swerve(0.6f, -0.21f);
    SetFlames(false, true);
    // `Turn(0)` lets the lean ease out. This lasts at least 0.5 s, and longer while the lean is
    // above 0.01.
    for (float elapsed = 0; !Steered() && (std::abs(turnValue_) > 0.01f || elapsed < 0.5f); elapsed += Time::Delta()) {
        Turn(0);
        co_await NextFrame();
    }
    // Once the player steers, heading and lean are theirs, and a reset would wipe out that first
    // turn.
    if (!Steered()) StopTurningImmediately();
}

Routine Player::DriveInHelper2() {
    SetFlames(true, true);
    co_await Swerve(0.9f, 0.15f);
    DriveInTaunt(kWheelie);
    co_await Swerve(0.7f, -0.2f);
    SetFlames(false, true);
    for (float elapsed = 0; !Steered() && elapsed < 1.5f; elapsed += Time::Delta()) {
        // The heading follows from the lean: at 0.2 and a frame of 0.02 s it is 0.2 * 75 * 0.02 =
        // 0.3 off straight ahead, and the lean then shrinks by 16% to 0.168.
        SetRotation(turnValue_ * 75 * Time::Delta() + kStraightAhead);
        SetLeanRotation(turnValue_);
        turnValue_ = Lerp(turnValue_, 0, Time::Delta() * 8);
        co_await NextFrame();
    }
    if (!Steered()) StopTurningImmediately();
}

void Player::StartTitleDriving() {
    // The exchange sets the flag and tests its old value, so a second call starts no second loop.
    if (!std::exchange(titleDriving_, true)) StartRoutine("TitleDriveHelper", TitleDriveHelper());
}

void Player::StopTitleDriving(bool resetPos) {
    StopRoutine("TitleDriveHelper");
    if (resetPos) Owner().SetPosition(startPos_);
    titleDriving_ = false;
}

Routine Player::TitleDriveHelper() {
    co_await Seconds(3);
    while (true) {
        const float direction = Mathfx::RandomSign();
        const Vec3 away = startPos_ + Vec3{Random().Float(0, 1.4f) * direction, 0, 2};
        co_await TitleDrift(startPos_, away, direction * 0.05f);
        co_await TitleDrift(away, startPos_, direction * -0.05f);
    }
}

Routine Player::TitleDrift(Vec3 from, Vec3 to, float lean) {
    const float seconds = Random().Float(2, 10);
    // The last step falls just short of `to`. The next drift starts from the exact point, so the
    // error doesn't add up.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        Owner().SetPosition(Vector3x::Hermite(from, to, elapsed / seconds));
        SetLeanRotation(Mathfx::Sin(0, lean, elapsed / seconds));
        co_await NextFrame();
    }
}

void Player::StartLeanDriving() { StartRoutine("LeanDriveHelper", LeanDriveHelper()); }

Routine Player::LeanDriveHelper() {
    while (true) {
        SetLeanRotation(std::sin(Time::SinceSceneLoad() * 0.8f) * 0.5f);
        co_await NextFrame();
    }
}

void Player::StandIdle() {
    // With `alive_` off, `Turn` and `SetRotation` no longer move the rider. Bike and character
    // must both be in place, as they are used unchecked below.
    alive_ = false;
    speed_ = 0;
    SetKinematic(true);
    if (MotorcycleEngine* engine = Engine()) engine->Stop();
    character->CharacterIK()->ikActive = false;
    bike->Animator()->Play("Stand Idle");
    character->Animator()->Play("Stand Idle");
    if (bike->shadowRenderer) bike->shadowRenderer->Owner().SetLocalEuler({-90, 0, 140});
}

void Player::StandTaunt() { character->Animator()->SetTrigger("Taunt-EndGame"); }

void Player::OnFrame() {
    if (slowMo_ && (Input::KeyUp(Key::LeftShift) || Input::KeyUp(Key::RightShift))) Speedup();
}

void Player::Slowdown() {
    if (!slowMo_ && !adjustingSpeed_) StartRoutine(SlowMoHelper(true));
}

void Player::Speedup() {
    if (slowMo_ && !adjustingSpeed_) StartRoutine(SlowMoHelper(false));
}

Routine Player::SlowMoHelper(bool slow) {
    constexpr float kSlowScale = 0.4f;
    const float seconds = slow ? 0.6f : 0.2f;
    const float from = slow ? 1 : kSlowScale, to = slow ? kSlowScale : 1;
    // Both flags stay up for the whole change, so neither `Slowdown` nor `Speedup` can start a
    // second one.
    slowMo_ = adjustingSpeed_ = true;
    // Unscaled time keeps the change from being stretched by the scale it sets. Halfway down, at
    // 0.3 of 0.6 s, the scale is 0.7.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        Time::SetScale(Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    // The loop ends without reaching the target, so it is set exactly here.
    Time::SetScale(to);
    slowMo_ = slow;
    adjustingSpeed_ = false;
}

}  // namespace velo
