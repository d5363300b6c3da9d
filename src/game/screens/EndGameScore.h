#pragma once

#include <string>

#include "game/screens/EndGamePanel.h"

namespace velo {

class Label;

/// The run's score and, under it, the high score or the challenge's target.
class EndGameScore : public EndGamePanel {
public:
    Ref<Label> scoreText, scoreUnitText, lowerHeaderText, lowerText;

    /// In the middle at first, and then beside the leaderboard.
    void ShowArcade(int score);
    void ShowChallenge(int score, const std::string& shortUnit, const std::string& longUnit,
                       const std::string& lowerHeader, const std::string& lowerTextStr);

private:
    Routine AnimateIn();
};

}  // namespace velo
