#pragma once

#include "engine/audio/AudioClip.h"
#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

/// The sounds that the screens share.
class UIManager : public SingletonScript<UIManager> {
public:
    AudioClipPtr clickClip, altClickClip, backClip, mainButtonClip, altButtonClip;
    AudioClipPtr dialogShowClip, dialogCancelClip;
    AudioClipPtr toggleOnClip, toggleOffClip;
    AudioClipPtr swipeClip, swipeAltClip;
    AudioClipPtr titleWidgetsShowClip, storeShowClip;
    AudioClipPtr gasCapsClickClip, currencyFlyClip;
    AudioClipPtr pinShowClip, pinHideClip, pinCompletedClip, popupShowClip, popupHideClip, redeemMysteryBoxClip;
    AudioClipPtr trophyShineClip, totalScoreClip;
    AudioCrumb unlockCrumb, buyCrumb;

    /// `UIManager::Play(&UIManager::clickClip)`. Silent in a scene that stands without the managers.
    static void Play(AudioClipPtr UIManager::*clip);
};

}  // namespace velo
