/*
 * Rounds the time left up to whole seconds and compares it with the number of the step before, so
 * each warning second ticks once.
 */
#include "game/replay/MPClockUI.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/frame/GameManager.h"
#include "game/presentation/AudioManager.h"

namespace velo {
void MPClockUI::Show() {
    Owner().SetChildrenActive(true);
    visible_ = true;
}

void MPClockUI::Hide() {
    Owner().SetChildrenActive(false);
    visible_ = false;
}

void MPClockUI::OnStep() {
    if (!visible_ || !GameManager::Exists()) return;
    const float t = std::ceil(GameManager::i()->TimeLeft());
    for (int n = kWarningSeconds; n >= 1; --n) {
        // Going from 4 to 3 ticks at n = 3. A jump from 4 to 2 also matches there, and the `break`
        // keeps it to one tick.
        if (lastTimeLeft_ > static_cast<float>(n) && static_cast<float>(n) >= t) {
            AudioManager::i()->PlayClip(tickClip, 1, 0.5f);
            break;
        }
    }
    text->color = t > kWarningSeconds ? kWhite : warningColor;
    text->SetText(FormatNumber(t) + "s");
    lastTimeLeft_ = t;
}

}  // namespace velo
