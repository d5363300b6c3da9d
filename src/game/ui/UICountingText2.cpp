/*
 * Interpolates from the amount visible at the last `SetAmount` to the target over a fixed time,
 * and plays the tally sound while the two differ.
 */
#include "game/ui/UICountingText2.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/ui/Label.h"

namespace velo {

void UICountingText2::OnCreate() { tallySource_ = GetComponent<AudioSource>(); }

void UICountingText2::SetAmount(int i, bool immediately) {
    // Comes before the start amount is taken, so that a drop or an immediate change leaves nothing
    // to tally.
    if (immediately || i < visibleAmount_) Write(i);
    targetAmount_ = i;
    tallyStartAmount_ = visibleAmount_;
    // Subtracts in 64 bits, so a wide gap cannot overflow. By default 100 to 110 takes 0.75 s, and
    // 100 to 111 takes 3 s.
    tallyLength_ = int64_t{i} - visibleAmount_ <= shortTallyGap ? 0.75f : 3;
    tallyTime_ = 0;
}

void UICountingText2::OnLateFrame() {
    const bool counting = visibleAmount_ != targetAmount_;
    if (tallySource_ && tallySource_->IsPlaying() != counting) counting ? tallySource_->Play() : tallySource_->Stop();
    if (!counting) return;
    const double progress = Clamp01(tallyTime_ / tallyLength_);
    Write(TruncateToInt(std::lerp(tallyStartAmount_, targetAmount_, progress)));
    tallyTime_ += Time::Delta();
}

void UICountingText2::Write(int amount) {
    visibleAmount_ = amount;
    text->SetText(FormatNumber(amount) + endText);
}

}  // namespace velo
