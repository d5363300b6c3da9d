/*
 * Runs a rider's setup and teardown, its speed, its brake reserve and its boost. OnStep reads the
 * flags that the driver wrote, then brakes, boosts, lifts a speed that is below the game's
 * minimum, and follows the sphere. These steps change the speed through ChangeSpeed, which
 * measures the total change from the speed at the start of the step. Boosts and timed bursts share
 * the flames and the booster's sound, so `usingBoost_` and `burstingFlames_` settle when these may
 * go out.
 */
#include "game/rider/Player.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/Mathfx.h"
#include "game/presentation/VOManager.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterAnimator.h"
#include "game/rider/CharacterController.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Helmet.h"
#include "game/rider/MotorcycleAnimation.h"
#include "game/rider/MotorcycleAnimator.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/MotorcycleManager.h"
#include "game/rider/PlayerSpawner.h"
#include "game/rider/Ragdoll.h"
#include "game/scoring/ChallengeManager.h"
#include "game/store/BoostManager.h"

namespace velo {
namespace {

constexpr float kMaxChangeInStep = 10;
constexpr float kCloseCallSpeedBonus = 5;

constexpr float kFullBrakePower = 100;
constexpr float kBrakeUseSpeed = 40;  ///< Reserve a second.
// This makes 8 a second: a full reserve lasts 2.5 seconds of braking, and takes 12.5 seconds to
// fill from empty.
constexpr float kBrakeRefillSpeed = kBrakeUseSpeed * 0.2f;

constexpr float kBrakeVolume = 0.7f;
constexpr float kBrakeFadeSpeed = 7;  ///< Volume a second.

void DestroyOwnerOf(const Component* component) {
    if (component) component->Owner().Destroy();
}

}  // namespace

void Player::OnCreate() {
    CreateLabels();
    playerSpawner_ = GetComponent<velo::PlayerSpawner>();
    rb_ = GetComponent<Rigidbody>();
    boosterSource_ = AddComponent<AudioSource>();
    brakeSource_ = AddComponent<AudioSource>();
    motorcycleAnimation_ = GetComponent<velo::MotorcycleAnimation>();
    motorcycleAnimator_ = Owner().GetInChildren<velo::MotorcycleAnimator>();
    characterAnimator_ = Owner().GetInChildren<velo::CharacterAnimator>();
    crashParticles_ = Instantiate(MotorcycleManager::i()->crashParticlesPrefab);
    crashParticles_->SetActive(false);
    CreateSphere();
    bodyCollider_ = GetComponent<Collider>();
    crashCollider_ = Owner().Child("Vehicle/Crash Collider")->Get<Collider>();
    startPos_ = Owner().Position();
}

void Player::OnEnable() {
    Listen(GameManager::startGameEvent, [this] { loggingStats_ = true; });
    Listen(GameManager::endGameEvent, [this](GameType, EndGameType) {
        loggingStats_ = false;
        SetCanScore(false);
        SetCanCrash(false);
    });
}

void Player::OnStart() {
    boosterSource_->volume = brakeSource_->volume = 0.8f;
    // Started ahead of the return below, so a rider that has already crashed gets the routine too.
    StartRoutine(StatisticsHelper());
    // A test scene may have crashed it already.
    if (!alive_) return;

    rb_->constraints = Freeze::All;
    crashCollidersGO->SetActive(false);
    SetFlames(false, false);
    if (backSmokeParticles) backSmokeParticles->Stop();
    if (respawnParticles) respawnParticles->Stop();
    if (bike) {
        bike->ShowRearLights(false);
        bike->SetRearSmoke(false);
    }
}

void Player::OnDestroy() {
    DestroyOwnerOf(riderRagdoll_);
    DestroyOwnerOf(characterController_);
    // After a crash the helmet is no longer a child.
    DestroyOwnerOf(helmet);
    if (crashParticles_) crashParticles_->Destroy();
    Owner().Destroy();

    const std::string id = GetCharacterID();
    // The selected character keeps its voice. Either manager may be gone by now, hence the checks
    // before their use.
    if (CharacterManager::Exists() && VOManager::Exists() && CharacterManager::i()->GetSelectedCharacterBase() != id) {
        VOManager::i()->RemoveCharacterVO(id);
    }
}

std::string Player::GetCharacterID() const {
    // The clip rig decides before `character` is looked at, so such a rider has this key whatever
    // its record says.
    if (motorcycleAnimation_) return "1000";
    return character ? character->id : "SpeedJunkie";
}

MotorcycleEngine* Player::Engine() const { return bike ? bike->Engine().Get() : nullptr; }

void Player::SetSpeed(float speed) {
    speed_ = Clamp(speed, MinSpeed(), MaxSpeed());
    if (MotorcycleEngine* engine = Engine()) engine->SetSpeed(speed_);
}

void Player::OnStep() {
    if (!alive_ || titleDriving_) return;
    if (respawning_) isBraking = isBoosting = false;
    // Read again in each step, so a newly fitted engine counts from the next one. Without an
    // engine the last values stay.
    if (const MotorcycleEngine* engine = Engine(); engine && engine->BikeEngine()) {
        accelerationSpeed_ = engine->BikeEngine()->boostPower;
        brakeSpeed_ = engine->BikeEngine()->brakePower;
    }

    // Taken before braking and boosting so that both share one limit. From 100, a brake of 0.7 and
    // a boost of 0.4 give 99.3 and then 99.7, and no mix of them can leave 90 to 110.
    const float startSpeed = speed_;
    StepBrake(startSpeed);
    // StepBrake may have crashed the rider, who must not go on to boost.
    if (!alive_) return;
    StepBoost(startSpeed);
    if (!isBraking && !isBoosting && speed_ < GameState::i().MinimumSpeed) ChangeSpeed(accelerationSpeed_, startSpeed);

    if (!rb_->isKinematic) FollowSphere();
    if (bike) bike->ShowTireTracks(isBraking);
}

void Player::ChangeSpeed(float change, float startSpeed) {
    // For other riders the two flags still work the lights, flames and sounds, but leave the speed
    // to whoever drives them.
    if (!playerControlled_) return;
    SetSpeed(Clamp(speed_ + change, startSpeed - kMaxChangeInStep, startSpeed + kMaxChangeInStep));
}

void Player::StepBrake(float startSpeed) {
    if (playerControlled_ && isBraking) {
        ChangeSpeed(-brakeSpeed_, startSpeed);
        brakePower_ -= kBrakeUseSpeed * Time::Delta();
        // With this crash switched off the reserve can sink below 0; the first step off the brake
        // clamps it back.
        if (brakePower_ < 0 && crashesWhenBraking_) return Crash(nullptr, kNoLayer);
    } else if (playerControlled_) {
        brakePower_ = Clamp(brakePower_ + kBrakeRefillSpeed * Time::Delta(), 0, kFullBrakePower);
    }
    if (bike) bike->ShowRearLights(isBraking);
    StepBrakeSound();
}

void Player::StepBrakeSound() {
    AudioSource& source = *brakeSource_;
    if (source.IsPlaying()) {
        // At 7 a second the sound needs a tenth of a second to reach 0.7 or to fade from it, which
        // avoids a hard start and stop.
        const float change = (isBraking ? kBrakeFadeSpeed : -kBrakeFadeSpeed) * Time::Delta();
        source.volume = Clamp(source.volume + change, 0, kBrakeVolume);
        if (!isBraking && source.volume < 0.01f) source.Stop();
    } else if (isBraking) {
        source.SetClip(MotorcycleManager::i()->brakeClip);
        source.SetPlaybackTime(Random().Value());
        source.volume = 0;
        source.Play();
    }
}

void Player::StepBoost(float startSpeed) {
    if (isBoosting) {
        ChangeSpeed(accelerationSpeed_, startSpeed);
        if (GameState::i().Player == this && !infiniteBoosts_) BoostManager::i()->UseBoost();
        hasUsedBoost_ = true;
        if (!boosterSource_->IsPlaying()) PlayBooster(true);
        // True only in the first step of a boost, so the start event is raised once however long
        // the boost is held.
        if (!usingBoost_) {
            SetFlames(true, true);
            boostStartEvent.Raise(*this);
            usingBoost_ = true;
        }
    } else if (usingBoost_ && !burstingFlames_) {
        // During a burst this branch waits, so the end event of a boost let go meanwhile comes
        // only after the burst is over.
        SetFlames(false, true);
        boostEndEvent.Raise(*this);
        usingBoost_ = false;
    }
}

void Player::PlayBooster(bool burning) {
    const MotorcycleManager& sounds = *MotorcycleManager::i();
    boosterSource_->SetClip(burning ? sounds.boostClip : sounds.boostEndClip);
    boosterSource_->loop = burning;
    boosterSource_->Play();
}

void Player::SetFlames(bool lit, bool updateAudio) {
    if (updateAudio) PlayBooster(lit);
    for (ParticleSystem* flame : flameParticles) lit ? flame->Play() : flame->Stop();
    if (bike) bike->SetFlames(lit);
}

void Player::StopAudio() {
    boosterSource_->Stop();
    brakeSource_->Stop();
    if (MotorcycleEngine* engine = Engine()) engine->Stop();
}

void Player::IncreaseSpeed(float difference) {
    if (GameManager::MultiplayerGame()) {
        if (speed_ < MaxSpeed() && !burstingFlames_ && !isBraking && !isBoosting) {
            // A match spreads the gain over a burst, and one burst at a time: a second close call
            // during it adds nothing.
            StartRoutine("BurstSpeedHelper", BurstSpeedHelper(difference));
        }
        return;
    }
    if (speed_ < MaxSpeed()) speed_ += kCloseCallSpeedBonus;
    if (MotorcycleEngine* engine = Engine()) engine->SetSpeed(speed_);
    ReportProgress("SPEED_TARGET", TruncateToInt(speed_), false);
    if (!hasUsedBoost_) ReportProgress("SPEED_TARGET_NO_BOOST", TruncateToInt(speed_), false);
}

Routine Player::BurstSpeedHelper(float amount) {
    constexpr float kSeconds = 1.5f;
    const float start = speed_, end = speed_ + amount;
    // Lit without audio, so that a booster loop already playing is not started afresh; the check
    // below starts it if it is silent.
    SetFlames(true, false);
    burstingFlames_ = true;
    if (!boosterSource_->IsPlaying()) PlayBooster(true);
    for (float elapsed = 0; elapsed < kSeconds; elapsed += Time::Delta()) {
        // Writes `speed_` directly, so for these 1.5 seconds the curve overrides what OnStep
        // changes, and neither the speed limits nor the engine's pitch are involved.
        speed_ = Mathfx::Hermite(start, end, elapsed / kSeconds);
        co_await NextFrame();
    }
    EndBurst();
    // A boost that is under way still needs the loop.
    if (!usingBoost_) boosterSource_->Stop();
    // The last pass of the loop falls short of the full time, so the exact gain is set here: 100
    // with an amount of 10 ends at 110.
    speed_ = end;
}

void Player::RevEngine() {
    if (GameManager::MultiplayerGame() || speed_ >= MaxSpeed() || burstingFlames_) return;
    // Only flames, for half a second; speed and sound stay as they are.
    StartRoutine(BurstFlamesHelper(0.5f));
}

Routine Player::BurstFlamesHelper(float seconds) {
    SetFlames(true, false);
    burstingFlames_ = true;
    co_await Seconds(seconds);
    EndBurst();
}

void Player::EndBurst() {
    burstingFlames_ = false;
    // A boost that began meanwhile keeps its flames.
    if (!isBoosting) SetFlames(false, false);
}

void Player::ReportProgress(std::string_view targetType, int amount, bool accumulate) const {
    if (playerControlled_ && ChallengeManager::Exists())
        ChallengeManager::i()->LogEvent(targetType, amount, accumulate);
}

}  // namespace velo
