/*
 * Moves the visible amount towards the target at a constant speed and rewrites the text on the
 * way.
 */
#include "game/ui/UICountingText.h"

#include "engine/core/Strings.h"
#include "engine/text/TextMesh.h"

namespace velo {

void UICountingText::SetAmount(int i, bool immediately) {
    targetAmount_ = i;
    // The whole gap per second: from 100 to 400 it is 300, which takes one second.
    speed_ = std::abs(i - visibleAmount_);
    if (immediately) Write(i);
}

void UICountingText::OnLateFrame() {
    const double gap = targetAmount_ - visibleAmount_, stride = Time::Delta() * speed_;
    if (gap == 0) return;
    // The last stride lands exactly on the target, so the gap becomes 0 and the writing stops.
    Write(targetAmount_ == 0 || std::abs(gap) <= stride ? targetAmount_ : visibleAmount_ + std::copysign(stride, gap));
}

void UICountingText::Write(double amount) {
    visibleAmount_ = amount;
    text->SetText(FormatNumber(std::trunc(amount)) + endText);
}

}  // namespace velo
