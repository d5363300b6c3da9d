/*
 * Gives a bike its engine sound on one looping source, and changes gear by pitch. SetSpeed moves a
 * target pitch, OnStep lets the voice follow it, and a voice that reaches the shift pitch goes up
 * a gear. A gear change or an entrance puts its clip in place of the loop, and a routine brings
 * the loop back once the clip's length has passed. Revs sound through a separate player, over the
 * engine.
 */
#include "game/rider/MotorcycleEngine.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/AudioPlayer.h"
#include "game/rider/BikeEngineSFX.h"

namespace velo {
namespace {

constexpr int kMaxGearCount = 4;
constexpr float kMaxPitch = 1.3f;
constexpr float kShiftPitch = 1.29f;
constexpr float kPitchPerSecond = 0.12f;
constexpr float kPitchPerSpeed = 0.01f;

}  // namespace

void MotorcycleEngine::OnCreate() {
    audioSource_ = Owner().GetOrAdd<AudioSource>();
    audioSource_->loop = true;
    Play();
    SetVolume(kUsualVolume);
}

void MotorcycleEngine::OnStart() {
    // A source that was not yet enabled at creation has ignored that first `Play`.
    if (running_ && !audioSource_->IsPlaying()) audioSource_->Play();
}

void MotorcycleEngine::SetVolume(float volume) { audioSource_->volume = volume; }

void MotorcycleEngine::Sound(const AudioClipPtr& clip) {
    audioSource_->SetClip(clip);
    audioSource_->Play();
}

void MotorcycleEngine::Play() {
    if (bikeEngineSFX) Sound(bikeEngineSFX->engineLoopClip);
    running_ = true;
}

void MotorcycleEngine::PlayIdle() {
    if (bikeEngineSFX) Sound(bikeEngineSFX->engineIdleClip);
    running_ = true;
}

void MotorcycleEngine::Stop() {
    // A pending ResumeLoopHelper would otherwise start the loop again on a stopped engine. Once
    // cancelled it can no longer clear `shifting_`, so that is done here.
    StopAllRoutines();
    audioSource_->Stop();
    running_ = shifting_ = false;
}

void MotorcycleEngine::Rev() {
    if (bikeEngineSFX) PlayRev(bikeEngineSFX->engineRevClip);
}

void MotorcycleEngine::NearMissRev() {
    if (bikeEngineSFX) PlayRev(bikeEngineSFX->engineScoreClip);
}

void MotorcycleEngine::PlayRev(const AudioClipPtr& clip) {
    revPlayer_ = AudioManager::i()->PlayClipAtPosition(clip, Owner().Position());
}

void MotorcycleEngine::StopRev() {
    // The pool may have lent the player to another sound since.
    if (revPlayer_ && bikeEngine_ && revPlayer_->AudioSource().Clip() == bikeEngineSFX->engineRevClip) {
        revPlayer_->AudioSource().Stop();
    }
}

void MotorcycleEngine::SetEngine(std::shared_ptr<EngineInfo> engine) {
    // Has to come before the assignment: StopRev does nothing while `bikeEngine_` is null, so
    // taking the engine out would leave its rev playing.
    StopRev();
    bikeEngine_ = std::move(engine);
    if (running_) Play();
}

void MotorcycleEngine::SetSpeed(float speed) {
    // Only the difference counts: going from 115 to 125 raises the target by 0.1.
    enginePitch_ += (speed - std::exchange(currentSpeed_, speed)) * kPitchPerSpeed;
    // Pins the target at the top of a gear, so fourth gear, which has no next one, settles at 1.3.
    if (enginePitch_ >= kShiftPitch) enginePitch_ = kMaxPitch;
}

void MotorcycleEngine::OnStep() {
    if (!running_ || shifting_) return;
    // At 0.12 a second the voice needs at least 2.4 seconds from 1 to the shift pitch, however
    // fast the speed rises.
    audioSource_->pitch = MoveTowards(audioSource_->pitch, enginePitch_, kPitchPerSecond * Time::Delta());
    if (audioSource_->pitch >= kShiftPitch && gearNum_ < kMaxGearCount) ShiftGear();
}

void MotorcycleEngine::ShiftGear() {
    ++gearNum_;
    if (bikeEngine_ && bikeEngineSFX && !bikeEngineSFX->gearShiftClips.empty()) {
        enginePitch_ = audioSource_->pitch = 1;
        Sound(Random().Pick(bikeEngineSFX->gearShiftClips));
    }
    ResumeLoopAfterClip();
}

void MotorcycleEngine::Entrance() {
    enginePitch_ = audioSource_->pitch = 1;
    gearNum_ = 1;
    if (bikeEngine_ && bikeEngineSFX) Sound(bikeEngineSFX->entranceClip);
    ResumeLoopAfterClip();
}

void MotorcycleEngine::ResumeLoopAfterClip() {
    // Drops an earlier resume, which would otherwise cut into the clip that has just begun.
    StopAllRoutines();
    if (audioSource_->Clip()) StartRoutine(ResumeLoopHelper(audioSource_->Clip()->Length()));
}

Routine MotorcycleEngine::ResumeLoopHelper(float seconds) {
    shifting_ = true;
    co_await Seconds(seconds);
    if (bikeEngine_ && bikeEngineSFX) {
        audioSource_->pitch = 1;
        Sound(bikeEngineSFX->engineLoopClip);
        audioSource_->SetPlaybackTime(Random().Value());
    }
    shifting_ = false;
}

}  // namespace velo
