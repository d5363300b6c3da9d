/*
 * Plays a burst of particles with a looping sound at an object and follows that object while it
 * lasts. The public ways in choose the size, texture and length, then share one PlayAt that
 * replaces any burst still under way. A length below zero stands for a single particle, and
 * callers get the same value back.
 */
#include "game/store/CurrencyParticles.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/store/CurrencyManager.h"

namespace velo {

void CurrencyParticles::OnCreate() {
    if (uiParticleSystem) uiParticleSystem->particleTexture = nullptr;
    if (audioSource) audioSource->loop = true;
    if (particles) {
        // Remembered because playing an item overwrites the size; each currency burst restores it.
        currencySizeMin_ = particles->size.min;
        currencySizeMax_ = particles->size.max;
    }
}

float CurrencyParticles::PlaySecondsFor(int currencyAmount) {
    // One unit gives -1, the mark for a single particle. 5 units play for 0.5 seconds, and 20 or
    // more for 2.
    return currencyAmount == 1 ? -1 : std::clamp(currencyAmount * 0.1f, 0.15f, 2.0f);
}

float CurrencyParticles::PlayAt(Object& followTrans, CurrencyType type, int currencyAmount) {
    followTransform_ = followTrans;
    Owner().SetPosition(followTrans.Position());
    // Nothing new starts for zero, though the emitter has already moved to the new object.
    if (currencyAmount == 0) return 0;
    if (particles) particles->size = {currencySizeMin_, currencySizeMax_};
    const CurrencyManager& currency = *CurrencyManager::i();
    TexturePtr texture = uiParticleSystem ? uiParticleSystem->particleTexture : nullptr;
    switch (type) {
        case CurrencyType::GasCaps: texture = currency.gasCapsTexture; break;
        case CurrencyType::Keys: texture = currency.keyTexture; break;
        case CurrencyType::EngineParts: texture = currency.enginePartsTexture; break;
        // Boosts keep whatever texture was set last.
        case CurrencyType::Boosts: break;
    }
    return PlayAt(followTrans, texture, PlaySecondsFor(currencyAmount));
}

float CurrencyParticles::PlayAt(Object& followTrans, TexturePtr itemTexture) {
    if (particles) particles->size = itemSize;
    return PlayAt(followTrans, std::move(itemTexture), -1);
}

float CurrencyParticles::PlayAt(Object& followTrans, TexturePtr texture, float playSeconds) {
    followTransform_ = followTrans;
    Owner().SetPosition(followTrans.Position());
    if (uiParticleSystem) uiParticleSystem->particleTexture = std::move(texture);
    // The old routine has to go first, or its closing Stop would cut the new burst short.
    StopRoutine("PlayHelper");
    StartRoutine("PlayHelper", PlayHelper(playSeconds));
    return playSeconds;
}

Routine CurrencyParticles::PlayHelper(float playSeconds) {
    // Set before the wait, so the emitter already follows its object when the first particle
    // appears.
    visible_ = true;
    co_await NextFrame();
    co_await NextFrame();
    if (particles) playSeconds < 0 ? particles->Emit(1) : particles->Play();
    if (audioSource) audioSource->Play();
    // A single particle has no length of its own, so the sound gets 0.05 seconds before Stop.
    co_await Seconds(playSeconds > 0 ? playSeconds : 0.05f);
    Stop();
    visible_ = false;
    co_await NextFrame();
}

void CurrencyParticles::Stop() {
    if (particles) particles->Stop();
    if (audioSource) audioSource->Stop();
}

void CurrencyParticles::OnLateFrame() {
    // Done late in the frame, and skipped once the followed object is no longer there.
    if (visible_ && followTransform_) Owner().SetPosition(followTransform_->Position());
}

}  // namespace velo
