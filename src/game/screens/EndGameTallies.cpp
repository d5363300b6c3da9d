/*
 * Fills the end screen's panels after a run and passes control from one to the next. A tally panel
 * counts its rows up in a routine, waits, hides itself and hands over: the solo one to the arcade
 * panel, the versus one to the versus panel, the header and the bottom buttons. A press cuts the
 * count short and takes the same way on. The numbers come from the score, challenge and game-state
 * singletons at the moment they are written. The arcade panel also keeps a pending reward, which
 * is paid at most once until a new game event resets it.
 */
#include "game/screens/EndGameTallies.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/persistence/TimestampManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/EndGameHeaderGroup.h"
#include "game/screens/EndGameMPScene.h"
#include "game/screens/EndGamePvP.h"
#include "game/screens/EndGameScore.h"
#include "game/screens/EndGameScreen.h"
#include "game/store/CurrencyManager.h"
#include "game/store/StoreItemContainer.h"

namespace velo {
namespace {

constexpr float kTallySpeed = 60;        ///< Counted up each second.
constexpr float kVersusTallySpeed = 10;  ///< Slower, beside the opponent's column.
constexpr int kSecondsBetweenRewards = 300;

std::string Points(int score) { return FormatNumber(score) + "pts"; }
std::string YourScore(int score) { return "YOUR SCORE: " + Points(score); }
std::string TheirScore(int score) { return "THEIR SCORE: " + Points(score); }

/// The run's regular, very close and perfect close calls.
void WriteCloseCalls(Label& regular, Label& veryClose, Label& perfect) {
    const ScoreManager& scores = *ScoreManager::i();
    regular.SetText(FormatNumber(scores.RegularCloseCalls()));
    veryClose.SetText(FormatNumber(scores.VeryCloseCalls()));
    perfect.SetText(FormatNumber(scores.PerfectCloseCalls()));
}

/// Counts `text` up from nothing to `score`, `speed` a second.
Routine Tally(Ref<Label> text, int score, float speed = kTallySpeed, std::string postfix = {}) {
    // The fraction is carried from frame to frame, so the pace does not hang on the frame rate: at
    // 60 a second, a frame of 0.05 s adds 3. The `min` below keeps a long frame from showing more
    // than the score.
    float shown = 0;
    while (static_cast<int>(shown) < score) {
        shown += speed * Time::Delta();
        text->SetText(FormatNumber(std::min(static_cast<int>(shown), score)) + postfix);
        co_await NextFrame();
    }
    // A score of 0 never enters the loop, so this line alone writes it, without a frame's wait.
    text->SetText(FormatNumber(score) + postfix);
}

}  // namespace

void EndGameTallyGroup::OnCreate() {
    EndGamePanel::OnCreate();
    endGameScreen = Owner().GetInParent<EndGameScreen>();
}

// Only the first showing starts the routine that hands over by itself. A later one stays up until
// it is pressed.
void EndGameTallyGroup::Show(bool firstShow) {
    SetShown(true);
    if (firstShow) {
        for (Label* count : {score1Text.Get(), score2Text.Get(), score3Text.Get()}) count->SetText("0");
        totalText->SetText(YourScore(0));
        StartRoutine("ShowScoreHelper", ShowScoreHelper());
        return;
    }
    WriteCloseCalls(*score1Text, *score2Text, *score3Text);
    totalText->SetText(YourScore(GameState::i().PlayerScore));
}

void EndGameTallyGroup::Pressed() {
    // Hiding also stops a count that is still running, so the routine cannot hand over a second
    // time after this.
    Hide();
    HandOver();
}

Routine EndGameTallyGroup::ShowScoreHelper() {
    const ScoreManager& scores = *ScoreManager::i();
    // Each row is awaited before the next begins: 30 regular close calls at 60 a second hold the
    // second row back for about half a second.
    co_await Tally(score1Text, scores.RegularCloseCalls());
    co_await Tally(score2Text, scores.VeryCloseCalls());
    co_await Tally(score3Text, scores.PerfectCloseCalls());
    co_await Seconds(0.3f);
    // The total is not counted up; it jumps to the final score and then stands for 1.2 s before
    // the panel goes.
    totalText->SetText(YourScore(GameState::i().PlayerScore));
    co_await Seconds(1.2f);
    // Not `Hide`, which would stop this very routine.
    SetShown(false);
    HandOver();
}

void EndGameTallyGroup::HandOver() {
    // With no end screen found above the panel, the hand-over does nothing.
    if (EndGameScreen* screen = endGameScreen) screen->scoreGroup->ShowArcade(GameState::i().PlayerScore);
}

void EndGameTallyPlayerVersusGroup::OnCreate() {
    EndGamePanel::OnCreate();
    endGameScreen = Owner().GetInParent<EndGameScreen>();
}

void EndGameTallyPlayerVersusGroup::Show(bool firstShow) {
    SetShown(true);
    if (firstShow) {
        for (Label* count : {score1Text.Get(), score2Text.Get(), score3Text.Get(), score1Text2.Get(), score2Text2.Get(),
                             score3Text2.Get()})
            count->SetText("0");
        total1Text->SetText(YourScore(0));
        total1Text2->SetText(TheirScore(0));
        StartRoutine("ShowScoreHelper", ShowScoreHelper());
        return;
    }
    WriteCloseCalls(*score1Text, *score2Text, *score3Text);
    WriteTotals();
}

void EndGameTallyPlayerVersusGroup::WriteTotals() {
    total1Text->SetText(YourScore(GameState::i().PlayerScore));
    const auto& opponent = ChallengeManager::i()->CurrentPlayerChallenge();
    // Without a current player challenge the opponent's total reads 0, so the label is never left
    // with an old score.
    total1Text2->SetText(TheirScore(opponent ? opponent->score : 0));
}

void EndGameTallyPlayerVersusGroup::Pressed() {
    Hide();
    HandOver(false);
}

Routine EndGameTallyPlayerVersusGroup::ShowScoreHelper() {
    // `HandOver` prefers this one to the manager's current challenge, so the versus panel gets the
    // opponent with whom the count began, even if the manager has moved on by then.
    challenge_ = ChallengeManager::i()->CurrentPlayerChallenge();
    const ScoreManager& scores = *ScoreManager::i();
    const std::pair<Ref<Label>, Ref<Label>> rows[] = {
        {score1Text, score1Text2}, {score2Text, score2Text2}, {score3Text, score3Text2}};
    const int counts[] = {scores.RegularCloseCalls(), scores.VeryCloseCalls(), scores.PerfectCloseCalls()};
    for (int row = 0; row < 3; ++row) {
        // The ghost's close calls are not recorded with it, so its column stays at nothing.
        StartRoutine(Tally(rows[row].second, 0, kVersusTallySpeed));
        // Only the player's column is awaited, so it sets the pace: 25 close calls at 10 a second
        // take 2.5 s before the next row starts.
        co_await Tally(rows[row].first, counts[row], kVersusTallySpeed);
    }
    co_await Seconds(0.8f);
    WriteTotals();
    co_await Seconds(2.5f);
    SetShown(false);
    HandOver(true);
}

void EndGameTallyPlayerVersusGroup::HandOver(bool taunt) {
    EndGameScreen* screen = endGameScreen;
    const ChallengeManager& goals = *ChallengeManager::i();
    const auto& current = goals.CurrentChallenge();
    // On a showing that never ran the count nothing may be remembered, so the manager's current
    // challenge steps in. If the screen, the challenge or the opponent is missing, nothing is
    // shown next.
    const std::shared_ptr<PlayerChallengeInfo> opponent = challenge_ ? challenge_ : goals.CurrentPlayerChallenge();
    if (!screen || !current || !opponent) return;
    const GameState& state = GameState::i();
    screen->pvpGroup2->Show(false, state.PlayerScore, opponent->score, current->opponentName,
                            current->opponentSkillLevel);
    const bool didWin = goals.DidWinPlayerMatch();
    screen->headerGroup->Show(state.GameType, didWin);
    // A lost match gets the losing buttons only while fewer than 3 plays are counted: a loss at 2
    // plays shows `Lose`, a loss at 3 shows the same bottom as a win.
    const bool again = !didWin && PlayerChallengeInfoManager::i()->CurrentChallengePlays() < 3;
    screen->ShowBottom(again ? EndGameScreen::BottomType::Lose : EndGameScreen::BottomType::Win, state.GameType);
    if (taunt)
        if (EndGameMPScene* scene = EndGameMPScene::i()) scene->AnimateEndTaunts(state.PlayerScore, opponent->score);
}

void EndGameArcadeGroup::OnEnable() {
    // Each run's reward is its own.
    Listen(GameManager::newGameEvent, [this](GameType, bool) {
        credited_ = false;
        pendingCaps_ = 0;
    });
}

void EndGameArcadeGroup::Show(int score, bool animate) {
    SetShown(true);
    rewardGroup2->SetActive(false);
    scoreText->SetText(Points(score));
    highScoreText->SetText(Points(LocalHighScoreManager::i()->GetHighScore("CLOSE_CALLS")));

    const ChallengeManager& goals = *ChallengeManager::i();
    if (goals.DidBeatArcadeScore() && !goals.NextArcadeScoreReward().empty()) {
        rewardHeaderText->SetText("YOU GOT");
        nextRewardText->Owner().SetActive(false);
        rewardGroup->SetActive(true);
        gasCapsRewardText->Owner().SetActive(true);
        const StoreItemContainer reward = StoreItemContainer::FromRewardStr(goals.NextArcadeScoreReward());
        // A reward that is not currency counts as 0 caps here: the label shows 0 and
        // `CreditReward` finds nothing to pay.
        const int earned = reward.IsCurrencyReward() ? reward.currencyAmount : 0;
        gasCapsRewardText->SetText(FormatNumber(earned));
        // Once the run's reward is paid, showing the panel again still writes the amount but
        // leaves nothing pending.
        if (!credited_) pendingCaps_ = earned;
    } else if (goals.NextArcadeScore() == -1) {
        // The old countdown is stopped first, so repeated showings do not leave several routines
        // writing the same label.
        StopRoutine("RewardTimer");
        StartRoutine("RewardTimer", RewardTimer());
        nextRewardText->Owner().SetActive(true);
        rewardHeaderText->SetText("NEXT REWARD IN");
        rewardGroup->SetActive(false);
    }
    // The caps are credited once for the run, however often the panel is shown, and even when it is hidden early.
    if (!animate) return CreditReward();
    StopRoutine("GiveCurrencyHelper");
    StartRoutine("GiveCurrencyHelper", GiveCurrencyHelper());
}

void EndGameArcadeGroup::Hide() {
    // Hiding stops the routine that would pay after its delay, so whatever is pending has to be
    // paid before that.
    CreditReward();
    EndGamePanel::Hide();
}

// Whole minutes and the rest: 300 gives "5m 0s" and 60 still gives "1m 0s".
std::string EndGameArcadeGroup::RewardCountdown(int secondsLeft) {
    if (secondsLeft >= 60) return fmt::format("{}m {}s", secondsLeft / 60, secondsLeft % 60);
    return fmt::format("{}s", secondsLeft);
}

Routine EndGameArcadeGroup::RewardTimer() {
    while (true) {
        // Worked out anew from the stamp on each pass, so the 0.2 s waits add no drift: 175 s
        // after the stamp, 300 - 175 leaves 125, shown as "2m 5s".
        const int left = kSecondsBetweenRewards - TimestampManager::i()->SecondsSinceStamp("Arcade Reward");
        nextRewardText->SetText(RewardCountdown(left));
        if (left <= 0) co_return;
        co_await Seconds(0.2f);
    }
}

Routine EndGameArcadeGroup::GiveCurrencyHelper() {
    co_await Seconds(0.8f);
    CreditReward();
}

// Reached from an unanimated showing, from the delayed routine and from `Hide`, in whatever order
// they come. The first call with caps pending pays them and sets the flag; the next finds 0
// pending and does nothing. An amount of 0 leaves the flag unset.
void EndGameArcadeGroup::CreditReward() {
    if (pendingCaps_ > 0 && !credited_) {
        CurrencyManager::i()->GiveGasCaps(pendingCaps_, false);
        credited_ = true;
    }
    pendingCaps_ = 0;
}

void EndGameRewardsGroup::Show(bool animate) {
    SetShown(true);
    // Shown with the panel either way; an animated showing has nothing more to do.
    (void)animate;
    rewardGroup->SetActive(true);
}

void EndGameChallengeGroup::Show(int score) {
    SetShown(true);
    const ChallengeManager& goals = *ChallengeManager::i();
    const auto& challenge = goals.CurrentChallenge();
    // Without a current challenge the panel is open but its labels keep their earlier text.
    if (!challenge) return;
    using enum ChallengeType;
    const ChallengeType type = challenge->challengeType;
    // These three types are measured by `ChallengeScore`; the others take the multi-run score. A
    // progress of 3 towards a target of 5 reads "3/5", followed by the unit.
    const bool thisRun = type == Regular || type == Fugitive || type == Score;
    const int progress = thisRun ? goals.ChallengeScore() : goals.MultiRunChallengeScore();
    scoreText->SetText(fmt::format("{}/{} {}", progress, challenge->score,
                                   ChallengeManager::ChallengeUnitStr(challenge->targetType, 2)));
    scoreText2->SetText(fmt::format("{}pts", score));
}

}  // namespace velo
