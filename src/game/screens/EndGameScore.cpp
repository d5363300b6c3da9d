/*
 * Writes a run's score above a high score or a target. ShowArcade goes through ShowChallenge for
 * the texts and then waits before sliding the panel from the middle to where it was built; a
 * challenge's panel stays in the middle.
 */
#include "game/screens/EndGameScore.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "game/screens/EndGameScreen.h"

namespace velo {

void EndGameScore::ShowArcade(int score) {
    const int best = LocalHighScoreManager::i()->GetHighScore("CLOSE_CALLS");
    ShowChallenge(score, score == 1 ? "pt" : "pts", "pts", "HIGH SCORE", FormatNumber(best));
    StartRoutine("AnimateIn", AnimateIn());
}

void EndGameScore::ShowChallenge(int score, const std::string& shortUnit, const std::string& longUnit,
                                 const std::string& lowerHeader, const std::string& lowerTextStr) {
    constexpr size_t kLongestUnit = 6;
    SetShown(true);
    // An earlier arcade run may have left the panel at its built position, so it is centred each
    // time.
    PlaceAt(0);
    scoreText->SetText(FormatNumber(score));
    scoreUnitText->SetText(ToLower(shortUnit));
    // A unit longer than six characters is hidden: "pts" shows, a seven-letter word does not.
    scoreUnitText->SetEnabled(shortUnit.size() <= kLongestUnit);
    lowerHeaderText->SetText(lowerHeader);
    lowerText->SetText(lowerTextStr + " " + longUnit);
}

Routine EndGameScore::AnimateIn() {
    co_await Seconds(kLeaderboardDelay);
    // Once the player has chosen to ride again the screen is on its way out, so the slide is
    // dropped.
    if (!EndGameScreen::i()->IsPlayingAgain()) SlideHome();
}

}  // namespace velo
