#pragma once

#include "game/frame/GameType.h"
#include "game/ui/HudPanel.h"

namespace velo {

class Jitter;
class Label;
class MPClockUI;
class UIProgressBar;

/// The HUD's dial, with the count of boost tanks and the gauge of the one in use.
class SpeedometerUI : public HudPanel {
public:
    // The dial's scale: speeds, and degrees clockwise from straight up.
    static constexpr float kLowestSpeed = 22, kHighestSpeed = 170;
    static constexpr float kLowestAngle = -120, kHighestAngle = 140;

    Ref<Label> speedText, boostTanksText;
    Ref<Object> needlePivotTrans;
    Ref<Object> boostGroup;         ///< Off in a real-time match.
    Ref<Object> boostGO;            ///< What `HideBoosts` hides. A child, so that `Show` brings it back.
    Ref<Object> tankRectTransform;  ///< Swells and rocks during a boost.
    Ref<Jitter> tankJitter;
    Ref<UIProgressBar> boostBar;
    Ref<MPClockUI> clock;  ///< A child, and so hidden with the dial.

    void Show(bool animateIn);
    void HideBoosts() { boostGO->SetActive(false); }
    /// Brings the count and the gauge up to date.
    void GetBoosts();

    void ScaleUp();
    void ScaleDown();
    /// Rocks the tank for `time` seconds.
    void QuickJitter(float time) { StartRoutine("QuickJitterHelper", QuickJitterHelper(time)); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void newGameEvent(GameType, bool);
    void SetTankScale(float factor);
    Routine ScaleDownHelper();
    Routine QuickJitterHelper(float time);

    float speed_ = 0, displaySpeed_ = 0;
    int boosts_ = -1;  ///< The count that is written; -1 for none.
    Vec3 tankStartScale_;
};

}  // namespace velo
