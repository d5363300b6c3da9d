#pragma once

#include <memory>
#include <string>

#include "game/screens/EndGamePanel.h"

namespace velo {

class EndGameScreen;
class Label;
class PlayerChallengeInfo;

/// Counts the run's close calls up, one kind after the other, then its score, and hands over to the score panel.
class EndGameTallyGroup : public EndGamePanel {
public:
    /// Regular, very close and perfect close calls.
    Ref<Label> score1Text, score2Text, score3Text, totalText;
    Ref<EndGameScreen> endGameScreen;  ///< Found above the panel.

    /// The first showing counts up from nothing; a later one shows the final values at once.
    void Show(bool firstShow);
    /// Skips the count.
    void Pressed();

private:
    void OnCreate() override;
    Routine ShowScoreHelper();
    void HandOver();
};

/// The same count for a run against another player's ghost, beside the opponent's column, handing over to the versus
/// panel, the header, the buttons and the riders' taunts.
class EndGameTallyPlayerVersusGroup : public EndGamePanel {
public:
    Ref<Label> score1Text, score2Text, score3Text, total1Text;      ///< The player's column.
    Ref<Label> score1Text2, score2Text2, score3Text2, total1Text2;  ///< The opponent's.
    Ref<EndGameScreen> endGameScreen;                               ///< Found above the panel.

    /// Serves only a run with both a current challenge and a current player challenge.
    void Show(bool firstShow);
    /// Skips the count, and the taunts.
    void Pressed();

private:
    void OnCreate() override;
    void WriteTotals();
    Routine ShowScoreHelper();
    void HandOver(bool taunt);

    std::shared_ptr<PlayerChallengeInfo> challenge_;  ///< Remembered as the count starts.
};

/// Stands in the end screen's family for a match's panel, and does nothing of its own.
class EndGamePvPGroup : public EndGamePanel {};

/// The arcade score, the high score, and the reward: the gas caps just won, or how long until the next one can be.
class EndGameArcadeGroup : public EndGamePanel {
public:
    Ref<Label> scoreText, highScoreText, rewardHeaderText, gasCapsRewardText, nextRewardText;
    Ref<Object> rewardGroup, rewardGroup2;

    void Show(int score, bool animate);
    void Hide() override;

    /// "2m 5s", or "59s" under a minute.
    static std::string RewardCountdown(int secondsLeft);

private:
    void OnEnable() override;
    Routine RewardTimer();
    Routine GiveCurrencyHelper();
    void CreditReward();

    int pendingCaps_ = 0;  ///< Won in the run that is shown and not yet credited.
    bool credited_ = false;
};

/// A reward group that shows as the panel opens.
class EndGameRewardsGroup : public EndGamePanel {
public:
    Ref<Object> rewardGroup;

    void Show(bool animate);
};

/// The challenge's progress over its target, and the run's score.
class EndGameChallengeGroup : public EndGamePanel {
public:
    Ref<Label> scoreText, scoreText2;

    void Show(int score);
};

}  // namespace velo
