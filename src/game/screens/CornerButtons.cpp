#include "game/screens/CornerButtons.h"

#include "game/presentation/MusicManager.h"

namespace velo {

void MuteButtonUI::OnFrame() {
    const bool on = MusicManager::i()->PlayMusic();
    if (on != Toggled()) SetToggle(on);
}

void FullscreenButtonUI::Hide(bool /*immediately*/) {
    if (!Visible() || !Owner().ActiveInHierarchy()) return UIButton::Hide(true);
    StopScaling();
    StartRoutine("BerpOut", BerpOut());
}

Routine FullscreenButtonUI::BerpOut() {
    const Vec3 start = Owner().LocalScale();
    for (float timer = 0; timer < kLength; timer += Time::Delta()) {
        Owner().SetLocalScale(Lerp(start, kSpeck, timer / kLength));
        co_await NextFrame();
    }
    Owner().SetLocalScale(restScale_);
    UIButton::Hide(true);
}

}  // namespace velo
