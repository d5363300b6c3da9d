#pragma once

#include "engine/audio/AudioClip.h"
#include "game/frame/Rangef.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class CanvasImage;
class UICountingText2;

/// The bar of currencies at the top of the map, store, mystery-box and dialog screens. Gas caps always show; beside
/// them, keys, boost tanks or engine parts. It only reads the totals.
class CurrencyUI : public SingletonScript<CurrencyUI> {
public:
    enum class ScreenType { Basic = 0, Boosts = 1, EngineParts = 2 };

    Ref<UICountingText2> gasCapsText, keysText, enginePartsText, boostTanksText;
    Ref<Object> gasCapTrans, keysTrans, enginePartsTrans, boostTrans;  ///< Where flying icons land.
    Ref<CanvasImage> filledBoostImage;
    Ref<Object> keysGroup, enginePartsGroup, boostsGroup;
    AudioClipPtr switchAlternateCurrencyClip;
    Rangef boostRange{0.09f, 0.8f};  ///< The tank icon's fill for an empty and a full gauge.

    CurrencyUI();

    void Show(ScreenType view);
    void Hide();
    bool Visible() const { return visible_; }
    ScreenType CurrentView() const { return currentView_; }

    bool updateGasCaps = true, updateKeys = true, updateEngineParts = true, updateBoostTanks = true;

    // The slots' buttons.
    void GasCapsPressed();
    void KeysPressed();
    void EnginePartsPressed();

private:
    void OnStart() override;
    void OnLateFrame() override;

    void SetAllAtOnce();
    void SetFill(float gauge);

    int gasCapsTextCount_ = -1, keysTextCount_ = -1, enginePartsTextCount_ = -1, boostTanksTextCount_ = -1;
    float boostTankFill_ = -1;
    bool visible_ = false;
    ScreenType currentView_ = ScreenType::Basic;
};

}  // namespace velo
