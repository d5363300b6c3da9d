#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "game/screens/EndGamePanel.h"

namespace velo {

class AudioSource;
class Label;
class SkillGroup;

/// After a run against a ghost: counts both scores up, and only then gives the result away.
class EndGamePvP : public EndGamePanel {
public:
    // The opponent's, and then the player's.
    Ref<Label> player1Text, player2Text;
    Ref<Label> scoreText, scoreTextAlt;
    Ref<SkillGroup> skill1, skill2;
    AudioClipPtr winClip;
    Ref<AudioSource> tallyAudioSource;

    void Show(bool tally, int playerScore, int opponentScore, const std::string& opponentName, int opponentSkillLevel);
    void Hide() override;

private:
    Routine TallyScoresHelper(int playerScore, int opponentScore);
    Routine TallyHelper(Ref<Label> text, int score);
};

}  // namespace velo
