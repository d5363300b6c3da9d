/*
 * Fills in both sides of a ghost run's result and can count the scores up before the outcome is
 * shown. Show starts TallyScoresHelper, which awaits TallyHelper for the opponent and then for the
 * player, so the two counts never overlap. Only after that does it have the parent EndGameScreen
 * show its header and buttons. Without a tally the final scores are written at once and no routine
 * starts.
 */
#include "game/screens/EndGamePvP.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/frame/GameState.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/AudioCrumb.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/scoring/ChallengeManager.h"
#include "game/screens/EndGameHeaderGroup.h"
#include "game/screens/EndGameMPScene.h"
#include "game/screens/EndGameScreen.h"
#include "game/ui/SkillGroup.h"

namespace velo {

void EndGamePvP::Show(bool tally, int playerScore, int opponentScore, const std::string& opponentName,
                      int opponentSkillLevel) {
    const PlayerSave& player = PlayerDataManager::i()->GetPlayer();
    SetShown(true);
    player1Text->SetText(opponentName);
    player2Text->SetText(player.Name().empty() ? "You" : player.Name());
    skill1->SetStars(opponentSkillLevel);
    skill2->SetSkill(player.PlayerVersusSkill());
    scoreText->SetText(fmt::format("{}pts", tally ? 0 : opponentScore));
    scoreTextAlt->SetText(fmt::format("{}pts", tally ? 0 : playerScore));
    if (tally) StartRoutine(TallyScoresHelper(playerScore, opponentScore));
}

// The base class may stop the count halfway, before TallyHelper reaches its own Stop, so the sound
// has to be stopped here as well.
void EndGamePvP::Hide() {
    EndGamePanel::Hide();
    tallyAudioSource->Stop();
}

Routine EndGamePvP::TallyScoresHelper(int playerScore, int opponentScore) {
    co_await TallyHelper(scoreText, opponentScore);
    co_await Seconds(0.25f);
    co_await TallyHelper(scoreTextAlt, playerScore);
    co_await Seconds(0.2f);

    const Ref<EndGameScreen> screen = GetComponentUpwards<EndGameScreen>();
    const bool didWin = ChallengeManager::i()->DidWinPlayerMatch();
    // EndGameScreen::Show leaves the header and the button rows hidden for a versus run, so they
    // first appear from here.
    screen->headerGroup->Show(GameState::i().GameType, didWin);
    if (didWin) AudioCrumb{winClip, 0.5f}.Play();
    AudioCrumb{didWin ? screen->challengeWinClip : screen->challengeLoseClip}.Play();
    co_await Seconds(0.7f);

    // A loss at 0 to 2 plays brings the loser row; from 3 on even a loss brings the winner row,
    // which offers no replay.
    const bool mayRetry = !didWin && PlayerChallengeInfoManager::i()->CurrentChallengePlays() < 3;
    screen->ShowBottom(mayRetry ? EndGameScreen::BottomType::Lose : EndGameScreen::BottomType::Win,
                       GameState::i().GameType);
    if (EndGameMPScene::i()->Visible())
        StartRoutine(EndGameMPScene::i()->AnimateEndTauntsHelper(playerScore, opponentScore));
}

Routine EndGamePvP::TallyHelper(Ref<Label> text, int score) {
    constexpr double kPointsPerSecond = 60, kLongestTally = 30;
    // A score up to 1800 counts at 60 points a second, so 600 takes 10 seconds. Above that the
    // rate grows to keep the count at 30 seconds: 3000 runs at 100 a second.
    const double rate = std::max(kPointsPerSecond, score / kLongestTally);
    tallyAudioSource->Play();
    for (double shown = 0; shown < score; shown += rate * Time::Delta()) {
        text->SetText(FormatNumber(std::floor(shown)) + "pts");
        co_await NextFrame();
    }
    tallyAudioSource->Stop();
    // The loop ends without having written the full score, so the exact one is set here. A score
    // of 0 skips the loop and still gets its text.
    text->SetText(FormatNumber(score) + "pts");
}

}  // namespace velo
