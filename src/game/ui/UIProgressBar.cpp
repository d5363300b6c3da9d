/*
 * Keeps a wanted and a visible size, and moves the visible one towards the other each frame while
 * the fill sound plays.
 */
#include "game/ui/UIProgressBar.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasImage.h"

namespace velo {
namespace {

constexpr float kNegligible = 0.01f;

}  // namespace

void UIProgressBar::OnCreate() {
    audioSource_ = AddComponent<AudioSource>();
    audioSource_->SetClip(fillClip);
    // A size that was forced before the creation keeps its fill.
    if (visibleSize_ == 0) progressBar->SetFillAmount(0);
}

void UIProgressBar::SetSize(float alpha) {
    currentSize_ = alpha;
    // With both at 0 the next frame finds no gap, and empties the image without a sound.
    if (alpha < kNegligible) currentSize_ = visibleSize_ = 0;
}

void UIProgressBar::ForceSize(float alpha) {
    currentSize_ = visibleSize_ = alpha;
    // With the default range, 0 gives a fill of 0.49, 0.5 gives 0.245 and 1 gives 0.
    progressBar->SetFillAmount(progressBarRange.Lerp(alpha));
}

void UIProgressBar::OnFrame() {
    if (std::abs(visibleSize_ - currentSize_) >= kNegligible) {
        if (!audioSource_->IsPlaying()) audioSource_->Play();
        visibleSize_ = MoveTowards(visibleSize_, currentSize_, Time::Delta() * moveSpeed);
        progressBar->SetFillAmount(progressBarRange.Lerp(visibleSize_));
        return;
    }
    if (audioSource_->IsPlaying()) audioSource_->Stop();
    // An empty bar gets a fill of 0, not the range's own start.
    if (currentSize_ <= kNegligible) {
        visibleSize_ = 0;
        progressBar->SetFillAmount(0);
    }
}

}  // namespace velo
