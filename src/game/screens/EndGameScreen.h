#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class Button;
class CanvasImage;
class EndGameHeaderGroup;
class EndGameLeaderboard;
class EndGamePvP;
class EndGameScore;
class Label;
class RawImage;

/// Closes every single-player run: the result, the run's picture, and the ways on.
class EndGameScreen : public SingletonScript<EndGameScreen> {
public:
    enum class BottomType { Win = 0, Lose = 1, Full = 2 };

    Ref<CanvasImage> backgroundImg;
    Ref<Object> bottomButtonsLoser, bottomButtonsWinner, bottomButtonsFull;
    Ref<Button> bottomLowerReplayButton;  ///< The loser row's.
    Ref<EndGameHeaderGroup> headerGroup;
    Ref<EndGameScore> scoreGroup;
    Ref<EndGameLeaderboard> leaderboardGroup2;
    Ref<EndGamePvP> pvpGroup2;
    Ref<Label> categoryText;
    std::vector<Ref<RawImage>> screenshotImages;  ///< Each is 16:9.
    AudioClipPtr challengeWinClip, challengeLoseClip, arcadeEndClip, arcadeLeaderboardShowClip;

    void Show(GameType gameType);
    void Hide();
    bool Visible() const { return visible_; }
    /// From the press on ride again until the next `Show`.
    bool IsPlayingAgain() const { return playingAgain_; }

    /// Only the first, the summary, has anything on it.
    void SetCategory(int cat, bool firstShow);
    void ShowBottom(BottomType t, GameType gameType);
    void SetButtonsInteractable(bool e);

    void ReplayPressed();
    void MapPressed();
    void SharePressed();
    void RightPressed() { StepCategory(1); }
    void LeftPressed() { StepCategory(-1); }

private:
    void OnStart() override { Hide(); }
    void OnFrame() override;

    void HidePanels();
    void ShowSummary(bool firstShow);
    void ShowScreenshot();
    void StepCategory(int step);
    Routine PlayAgainHelper();

    GameType gameType_ = GameType::Arcade;
    int currentCat_ = 0;
    bool visible_ = false;
    bool playingAgain_ = false;
    bool replayOffered_ = false;  ///< A ride-again button is showing and can be pressed.
};

}  // namespace velo
