/*
 * Turns a riding player into a wreck and brings the rider back. A hit on a crashing layer, or
 * GhostCrash, leads to Crash, which clears alive_, throws the ragdoll and hands the bike to
 * physics. RespawnInSeconds starts the way back: the character controller glides ahead,
 * RespawnSetup undoes the wreck at its position, and the crash and score colliders return after
 * the blinking. The flags alive_, respawning_ and invincible_ decide which of these paths may run.
 * SpawnRagdoll has to come before a crash for a ragdoll to fly.
 */
#include "engine/core/Strings.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/VOManager.h"
#include "game/replay/MPRespawnCountdownUI.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterController.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Helmet.h"
#include "game/rider/MotorcycleAnimation.h"
#include "game/rider/MotorcycleAnimator.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/MotorcycleManager.h"
#include "game/rider/Player.h"
#include "game/rider/Ragdoll.h"
#include "game/scoring/ScoreCollider.h"
#include "game/services/AchievementManager.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace velo {
namespace {

using Layer = PhysicsManager;

// Contact with a layer missing from this mask never leads to Crash.
constexpr LayerMask kCrashingLayers = MaskOf(Layer::Car, Layer::CarBody, Layer::Wall, Layer::Hazard, Layer::PoliceCar);
// Independent of the wait in RespawnHelper: RespawnSetup ends the glide even when less time than
// this has passed.
constexpr float kGlideSeconds = 1.5f;

/// The share of the sphere's momentum that the bike keeps. With all of it, the wreck would leave the picture at once.
constexpr float kWreckMomentum = 0.25f;

// The count is kept in the preferences, so it adds up over several runs.
Routine CountConstructionCrash() {
    constexpr const char* kKey = "constructioncrash";
    constexpr int kCrashesForAchievement = 5;
    co_await Seconds(0.5f);
    // Saturating keeps a full counter at its maximum; wrapping to a negative number would drop it
    // below the threshold.
    const int crashes = SaturatingAdd(Preferences::Current().GetInt(kKey), 1);
    // A stored 4 becomes 5 and reports. The count isn't reset, so later crashes report again.
    if (crashes >= kCrashesForAchievement) AchievementManager::ReportAchievement("CONSTRUCTION_CRASH", 100);
    Preferences::Current().SetInt(kKey, crashes);
}

}  // namespace

// Only the rider that GameState holds as Player crashes by contact. Invincibility doesn't cover
// walls: an invincible rider passes a Car but still crashes into a Wall.
void Player::OnCollision(const Collision& collision) {
    Object& other = collision.other.Owner();
    if (GameState::i().Player != this || (invincible_ && other.Layer() != Layer::Wall)) return;
    if (kCrashingLayers & MaskOf(other.Layer())) Crash(&other, other.Layer());
}

// RespawnSetup sets alive_ while the bike is still blinking, so alive_ alone wouldn't keep a dead
// ghost's state from wrecking it again. The respawning_ test covers that time.
void Player::GhostCrash(bool ghostIsAlive) {
    if (!ghostIsAlive && !respawning_) Crash(nullptr, kNoLayer);
}

void Player::Crash(Object* crashObject, int collisionLayer) {
    // Tests and clears the flag in one step, so further contacts in the same accident do nothing
    // until a respawn.
    if (!std::exchange(alive_, false)) return;
    if (crashObject) ReportCrashInto(*crashObject);
    // Has to follow the clearing of alive_, which it reads to hide the cockpit.
    ShowCockpit();

    isBoosting = false;
    SetFlames(false, false);
    StopAudio();
    LaunchRagdoll();
    ReleaseWreck();
    if (Quality::Current().level > 0) {
        // Nothing here switches the particles off after a crash, so they go off first to make the
        // later activation a real change at the new pose.
        crashParticles_->SetActive(false);
        crashParticles_->SetPose(Owner().Position() + kUp * 2.5f, Owner().Rotation());
        crashParticles_->SetActive(true);
    }

    motorcycleCrashedEvent.Raise(*this, collisionLayer);
    PlayHitSound(collisionLayer);
    StartRoutine(ScreamHelper());
    if (playerControlled_ && collisionLayer == Layer::Hazard) StartRoutine(CountConstructionCrash());
}

// Goes by words in the object's name, not by its layer. The tests don't exclude each other:
// "Police Van" counts for both the van and the police target.
void Player::ReportCrashInto(const Object& obstacle) const {
    const std::string name = ToLower(obstacle.Name());
    const auto reportIf = [&](std::string_view target, auto... words) {
        // The name is in lower case, so the words must be too. The fold reports a target once,
        // however many of its words match.
        if ((Contains(name, words) || ...)) ReportProgress(target, 1, true);
    };
    reportIf("CRASH_INTO_SEMI", "semi truck");
    reportIf("CRASH_INTO_BUS", "bus");
    reportIf("CRASH_INTO_HEAVY_EQUIPMENT_TRUCK", "concrete mixer", "car trailer");
    reportIf("CRASH_INTO_VAN", "van");
    reportIf("CRASH_INTO_POLICE_CAR", "police");
}

void Player::LaunchRagdoll() {
    if (character) {
        character->SetVisibility(false);
        character->SetHandVisibility(false);
        character->SetHairVisibility(false);
    }
    // Without a ragdoll the figure is hidden all the same, and the helmet stays on the rider's
    // object.
    if (!riderRagdoll_) return;

    // With speed_ 40 and Forward along z, this is -12 on z, and startVel takes 0.8 of it, -9.6.
    const Vec3 onwards = Owner().Forward() * (-speed_ * 0.3f);
    Ragdoll& ragdoll = *riderRagdoll_;
    ragdoll.Owner().SetActive(true);
    // Only the heading is kept, so the ragdoll starts upright however far the bike leans.
    ragdoll.Owner().SetPose(Owner().Position(), Euler(0, Owner().WorldEuler().y, 0));
    ragdoll.Owner().Snap();
    ragdoll.startVel = {onwards.x * 0.5f, Random().Float(5, 10), onwards.z * 0.8f};
    ragdoll.Crash();
    if (helmet) {
        // Detached so that it follows the ragdoll's head instead of the tumbling bike.
        // RespawnSetup parents it again.
        helmet->Owner().SetParent(nullptr);
        helmet->SetHeadBone(*ragdoll.HelmetTransform(), true);
        helmet->SetVisibility(true);
    }
}

void Player::ReleaseWreck() {
    // RespawnSetup freezes the body for riding; while frozen it would not follow the velocities
    // set below.
    rb_->constraints = Freeze::None;
    rb_->useGravity = true;
    // The front wheel digs in, and the tail comes over and round.
    rb_->velocity = GhostRigidbody()->velocity * kWreckMomentum + kUp * 6.f;
    rb_->angularVelocity = {7, Random().Float(-3, 3), Random().Float(-5, 5)};

    SetLeanRotation(0);
    // The collider that detects crashes goes off, and the wreck's own colliders come on below to
    // hold it on the road.
    SetCanCrash(false);
    SetCanScore(false);
    crashCollidersGO->SetActive(true);
    EnableRigs(false);
    if (backSmokeParticles) backSmokeParticles->Stop();
    if (bike) {
        bike->ShowTireTracks(false);
        bike->SetRearSmoke(false);
    }
}

void Player::EnableRigs(bool enabled) {
    if (bike && bike->shadowRenderer) bike->shadowRenderer->SetEnabled(enabled);
    if (motorcycleAnimation_) motorcycleAnimation_->SetEnabled(enabled);
    if (motorcycleAnimator_) motorcycleAnimator_->SetEnabled(enabled);
}

// A controlled rider hears the construction sounds for Hazard, Wall or no layer, the car sounds
// for Car and CarBody, and nothing for other layers. Any other rider gets car sounds unless the
// layer is Hazard or Wall, so a ghost's crash without a layer sounds like a car.
void Player::PlayHitSound(int collisionLayer) {
    const bool car = collisionLayer == Layer::Car || collisionLayer == Layer::CarBody;
    const bool construction = collisionLayer == Layer::Hazard || collisionLayer == Layer::Wall ||
                              (collisionLayer == kNoLayer && playerControlled_);
    if (playerControlled_ && !car && !construction) return;

    const MotorcycleManager& sounds = *MotorcycleManager::i();
    const AudioCrumb& crumb = Random().Pick(construction ? sounds.constructionHitCrumbs : sounds.carHitCrumbs);
    AudioManager::i()->PlayClipAtPosition(crumb.clip, Owner().Position(), crumb.volume, crumb.pitch);
}

Routine Player::ScreamHelper() {
    co_await Seconds(Random().Float(0.15f, 0.25f));
    const auto voice = VOManager::i()->GetCharacterVO(GetCharacterID());
    // The ragdoll carries the rider's voice, so that its cries wait for the scream.
    if (voice && riderRagdoll_) riderRagdoll_->CryOut(voice->yellingClips);
}

// Builds the ragdoll ahead of time and leaves it inactive until LaunchRagdoll. It copies the
// character's outfit as it is now, so the character must be dressed first.
void Player::SpawnRagdoll() {
    Template recipe = CharacterManager::i()->CharacterRagdoll(GetCharacterID());
    if (!recipe) {
        Log::Info("no ragdoll for id: {}", GetCharacterID());
        recipe = CharacterManager::i()->CharacterRagdoll("SpeedJunkie");
    }
    // When the fallback fails too, an earlier ragdoll is kept, as it is destroyed only below.
    if (!recipe) return;

    if (riderRagdoll_) riderRagdoll_->Owner().Destroy();
    auto& ragdoll = Instantiate<Ragdoll>(recipe);
    ragdoll.Owner().SetActive(false);
    ragdoll.SetPlayer(this);
    if (character) {
        ragdoll.SetOutfit(character->bodyRenderers);
        ragdoll.SetHairVisibility(character->hairRenderer && character->hairRenderer->Enabled());
    }
    riderRagdoll_ = ragdoll;
}

void Player::RespawnInSeconds(float seconds) {
    // Stopping by name leaves one helper at a time, so a second call starts the wait over.
    StopRoutine("RespawnHelper");
    StartRoutine("RespawnHelper", RespawnHelper(seconds));
}

Routine Player::RespawnHelper(float seconds) {
    // With limits of 20 and 60, a MinimumSpeed of 10 gives 20.
    const float targetSpeed = Clamp(GameState::i().MinimumSpeed, MinSpeed(), MaxSpeed());
    const bool countdown = playerControlled_ && MPRespawnCountdownUI::Exists();
    respawning_ = true;
    if (countdown) MPRespawnCountdownUI::i()->Stop();
    characterController_->independent = true;
    characterController_->Respawn(targetSpeed, kGlideSeconds);
    co_await Seconds(seconds);
    // If the run ended during the wait, the rider stays a wreck.
    if (!GameState::i().GameActive) co_return;

    // The controller has moved on by itself during the wait, and the bike now jumps to where it
    // has got to.
    Owner().SetPose(characterController_->GetCharacterPosition(), characterController_->Owner().Rotation());
    speed_ = targetSpeed;
    RespawnSetup();
    if (seconds > 0) {
        if (countdown) MPRespawnCountdownUI::i()->Show();
        // Five blinks of 0.42 + 0.08 seconds take 2.5 seconds, and crashing is enabled only after
        // them. A wait of zero skips them.
        for (int blink = 0; blink < 5; ++blink) {
            co_await Seconds(0.42f);
            SetVisibility(false);
            co_await Seconds(0.08f);
            SetVisibility(true);
        }
    }

    if (respawnParticles) respawnParticles->Stop();
    // The end of the run has switched both off for good.
    SetCanCrash(GameState::i().GameActive);
    SetCanScore(GameState::i().GameActive);
    if (MotorcycleEngine* engine = Engine()) engine->Rev();
    respawning_ = false;
}

// Reverses LaunchRagdoll and ReleaseWreck, except for the crash and score colliders, which it
// leaves to RespawnHelper.
void Player::RespawnSetup() {
    rb_->constraints = Freeze::All;
    rb_->velocity = rb_->angularVelocity = kZero;
    if (MotorcycleEngine* engine = Engine()) engine->Play();
    Owner().SetWorldEuler({0, kStraightAhead, 0});
    vehicleModel->SetLocalRotation({});
    EnableRigs(true);
    if (helmet) {
        helmet->Owner().SetParent(&Owner());
        helmet->SetHeadBone(*character->HelmetTransform(), false);
    }
    ShowFigure(true);
    crashCollidersGO->SetActive(false);
    if (riderRagdoll_) riderRagdoll_->Owner().SetActive(false);
    characterController_->EndGlide();
    // Must be set before ShowCockpit, which shows the cockpit only for a living rider.
    alive_ = true;
    ShowCockpit();
}

void Player::SetCanCrash(bool crash) { crashCollider_->Owner().SetActive(crash); }

void Player::SetCanScore(bool score) {
    if (playerControlled_ && scoreCollider) scoreCollider->Owner().SetActive(score);
}

void Player::MakeInvincible(bool invincible) {
    // Stored even for a wreck, so that OnCollision heeds it after the respawn.
    invincible_ = invincible;
    // A wreck stays a wreck, which without its colliders would sink through the road.
    if (!alive_) return;
    SetCanCrash(!invincible);
    crashCollidersGO->SetActive(!invincible);
}

void Player::SlideAndStop() {
    isBoosting = isBraking = false;
    MakeInvincible(true);
}

// Disables the two collider components rather than their objects, so a later SetCanCrash(true),
// which only activates the object, doesn't bring crashes back.
void Player::StopAllCollisions() {
    bodyCollider_->SetEnabled(false);
    crashCollider_->SetEnabled(false);
    if (scoreCollider) scoreCollider->Owner().SetActive(false);
}

void Player::StopCollisions() { crashCollidersGO->SetActive(true); }

Vec3 Player::GetLocation() const {
    // The game's state decides, not alive_: while it is Crashing, the location follows the thrown
    // body instead of the bike.
    const bool flying = GameState::i().CurrentState == GameState::State::Crashing && riderRagdoll_;
    return flying ? riderRagdoll_->body->Owner().Position() : Owner().Position();
}

}  // namespace velo
