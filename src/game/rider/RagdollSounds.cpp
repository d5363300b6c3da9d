/*
 * Gives the ragdoll a looping scrape, single impact sounds and the rider's cries. UpdateSounds
 * advances the timers that the hit and break methods test and reset, which keeps sounds apart.
 * SetUpSounds has to run before UpdateSounds and HitGround, as both use the source it adds. While
 * hardHitClips_ is empty, as it stays when FindVoice finds no voice, impacts, breaks and the start
 * of the scrape are silent.
 */
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CharacterVO.h"
#include "game/presentation/VOManager.h"
#include "game/rider/Ragdoll.h"
#include "game/rider/RagdollManager.h"

namespace velo {

void Ragdoll::SetUpSounds() {
    audioSource_ = body->Owner().Add<AudioSource>();
    audioSource_->loop = true;
    audioSource_->volume = 0.35f;
    audioSource_->dopplerLevel = 0;
    audioSource_->rolloff = Rolloff::Linear;
    audioSource_->minDistance = 15;
    audioSource_->maxDistance = 20;
}

void Ragdoll::FindVoice() {
    if (const auto voice = VOManager::Exists() ? VOManager::i()->GetCharacterVO(characterID) : nullptr) {
        softHitClips_ = voice->softHitClips;
        hardHitClips_ = voice->hardHitClips;
    }
}

void Ragdoll::UpdateSounds() {
    // HitGround renews this timer at most every 0.2 seconds, so steady contact keeps it under 0.3
    // and the scrape goes on, while a longer gap ends it.
    if (secondsSinceLastGroundHit_ > 0.3f && audioSource_->IsPlaying()) audioSource_->Stop();
    audioSource_->pitch = Time::Scale();
    secondsSinceLastGroundHit_ += Time::Delta();
    secondsSinceLastHitSound_ += Time::Delta();
    secondsSinceLastBoneBreakSound_ += Time::Delta();
}

void Ragdoll::PlayHitSound(int layer, float force) {
    if (hardHitClips_.empty()) return;
    if (secondsSinceLastHitSound_ > 1 && Random().Int(0, 2) == 0) {
        CryOut(force > 15 ? hardHitClips_ : softHitClips_);
    } else if (force > 6 && secondsSinceLastHitSound_ > 0.2f) {
        // A hit that loses the draw for a cry still lands here if it is hard enough.
        const RagdollManager& sounds = *RagdollManager::i();
        PlayOneOf(layer == PhysicsManager::Car ? sounds.carHitClips : sounds.constructionHitClips);
    } else {
        // Leaves the timer running, so a hit too weak for a sound does not delay the next one.
        return;
    }
    secondsSinceLastHitSound_ = 0;
}

void Ragdoll::HitGround(float force) {
    if (secondsSinceLastGroundHit_ < 0.2f) return;
    secondsSinceLastGroundHit_ = 0;
    if (hardHitClips_.empty()) return;

    const RagdollManager& sounds = *RagdollManager::i();
    if (!audioSource_->IsPlaying()) {
        audioSource_->SetClip(sounds.slidingClip);
        audioSource_->Play();
    }
    if (force <= 1) return;
    const bool hard = force > 20;
    const size_t clip = (hard ? 4 : 2) + Random().Int(0, 2);
    if (clip >= sounds.hitClips.size()) return;
    // A soft hit of 12.5 lies halfway from 5 to 20 and plays at volume 0.5; up to 8 the floor of
    // 0.2 holds. Hard hits are above 20 and so play at full volume.
    Play(sounds.hitClips[clip], Clamp(InverseLerp(5, 20, force), hard ? 0.1f : 0.2f, 1), Random().Float(0.85f, 1));
}

void Ragdoll::BrokeBone() {
    if (aliveTime_ < 0.5f || secondsSinceLastBoneBreakSound_ < 0.2f || hardHitClips_.empty()) return;
    Play(RagdollManager::i()->boneBreakClip);
    CryOut(Random().Int(0, 2) == 0 ? softHitClips_ : hardHitClips_);
    // Resetting the hit timer too keeps an impact sound from following the break at once.
    secondsSinceLastHitSound_ = secondsSinceLastBoneBreakSound_ = 0;
}

void Ragdoll::Play(const AudioClipPtr& clip, float volume, float pitch) const {
    if (clip) AudioManager::i()->PlayClipAtPosition(clip, body->Position(), volume, pitch * Time::Scale());
}

void Ragdoll::PlayOneOf(const Clips& clips) const {
    if (!clips.empty()) Play(Random().Pick(clips));
}

void Ragdoll::CryOut(const Clips& clips) {
    if (clips.empty()) return;
    // Drawn even while the last cry is heard, so that a crash leaves the same draws for what follows.
    AudioClipPtr cry = Random().Pick(clips);
    // The clip is compared as well, so a source that has since been given another clip does not
    // keep the rider silent.
    if (crying_ && crying_->IsPlaying() && crying_->Clip() == cry_) return;
    crying_ = AudioManager::i()->PlayClipAtPosition(cry, body->Position(), 1, Time::Scale()).AudioSource();
    cry_ = std::move(cry);
}

}  // namespace velo
