#pragma once

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class ScoreUI;
class SpeedometerUI;
class TouchControlsUI;

/// The root of the heads-up display, through which a run shows and hides it. It begins hidden.
class GameUI : public SingletonScript<GameUI> {
public:
    Ref<ScoreUI> scoreUI;
    Ref<SpeedometerUI> speedometer;
    Ref<Object> cameraViewButton, pauseButton;
    Ref<TouchControlsUI> touchControls;
    GameType gameType = GameType::Arcade;

    GameUI();

    /// With `animateIn`, the first run ever that is steered by touch begins with two seconds of the controls' hint.
    void Show(bool animateIn);
    void ShowMainUI(bool animateIn);
    void ShowPauseAndViewButtons(bool v);
    void Hide();
    /// The same, but a goal that the ragdoll still works towards stays in sight.
    void Crash();
    void NewGame(GameType gt) { gameType = gt; }

    // Also messages.
    void PauseButtonPressed();
    void ChangeViewButtonPressed();

private:
    /// After the two panels.
    int Order() const override { return 1; }
    void OnCreate() override { Hide(); }

    Routine ShowHelper();

    bool hidden_ = true;
};

}  // namespace velo
