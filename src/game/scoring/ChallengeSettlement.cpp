/*
 * Sets up the goals' scores when a run starts and writes the results to the player's save when it
 * ends. `newGameEvent` loads earlier progress, `LogEvent` builds on it during the run, and
 * `endGameEvent` stores the totals and settles the challenge, the ghost match and the event. The
 * rest works out the next arcade target and the times at which the challenges on offer change.
 */
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/TutorialState.h"
#include "game/map/WorldMapManager.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/TimestampManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/EventInfo.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "platform/system/Clock.h"

namespace velo {
namespace {

// Has to divide 24, so that the periods start at the same hours every day.
constexpr int kResetHours = 4;
constexpr int kSecondsBetweenArcadeRewards = 300;

void RaiseUnlockLevel() {
    PlayerDataManager& data = *PlayerDataManager::i();
    data.GetPlayer().SetUnlockLevel(SaturatingAdd(data.GetPlayer().UnlockLevel(), 1),
                                    data.gameSettings->maxItemUnlockLevel);
}

}  // namespace

void ChallengeManager::newGameEvent(GameType gameType, bool) {
    // Comes before the early return, so that no kind of game inherits the completions of the last
    // run.
    completedChallengesList_.clear();
    if (!GameManager::IsSinglePlayer(gameType)) return currentChallenge_.reset();
    if (gameType == GameType::PvP) PlayerChallengeInfoManager::i()->PlayedGame();

    const PlayerDataManager& data = *PlayerDataManager::i();
    const auto event = currentEventChallenge_ ? data.GetEventSaveForEvent(currentEventChallenge_->key) : std::nullopt;
    challengeScore_ = 0;
    // The start score stays fixed during the run, as the base for reports that give the run's
    // whole progress. An event without a save starts from 0.
    eventScore_ = eventStartScore_ = event ? event->progress : 0;
    multiRunChallengeScore_ = multiRunStartScore_ =
        currentMultiRunChallenge_ ? data.GetChallengeMultiRunProgress(currentMultiRunChallenge_->key) : 0;

    const int sinceReward = TimestampManager::i()->SecondsSinceStamp("Arcade Reward");
    // No stamp (-1) counts as due. Otherwise more than 300 seconds must have passed: 300 is too
    // early, 301 is enough.
    const bool rewardDue = sinceReward == -1 || sinceReward > kSecondsBetweenArcadeRewards;
    nextArcadeScore_ = rewardDue ? GetNextArcadeScore(LocalHighScoreManager::i()->GetHighScore("CLOSE_CALLS")) : -1;
    didBeatArcadeScore_ = false;
}

void ChallengeManager::endGameEvent(GameType gameType, EndGameType endGameType) {
    PlayerDataManager& data = *PlayerDataManager::i();
    if (currentChallenge_) SettleChallenge(gameType, endGameType);
    // Stored whether or not the goal was reached. The score already includes earlier runs, so it
    // replaces the saved progress and must not be added to it.
    if (currentMultiRunChallenge_)
        data.SetMultiRunChallengeProgress(currentMultiRunChallenge_->key, multiRunChallengeScore_);
    if (currentPlayerChallenge_) {
        const bool didWin = DidWinPlayerMatch();
        PlayerSave& player = data.GetPlayer();
        player.SetPlayerVersusSkill(
            PlayerChallengeInfoManager::i()->ChangeSkillPoints(player.PlayerVersusSkill(), didWin), didWin);
        if (didWin) RaiseUnlockLevel();
        WorldMapManager::i()->FinishPlayerChallenge(currentPlayerChallenge_, didWin);
    }
    if (currentEventChallenge_) {
        data.SetEventProgress(currentEventChallenge_->key, eventScore_);
        // `AdvanceEvent` puts the key in the list without raising an event, so this is where
        // reaching the target takes effect on the save.
        if (Completed(currentEventChallenge_->key)) data.GetPlayer().RemoveEvent(currentEventChallenge_->key);
    }
}

void ChallengeManager::SettleChallenge(GameType gameType, EndGameType endGameType) {
    const ChallengeInfo& challenge = *currentChallenge_;
    // Matters only for what is decided below. A challenge that `LogEvent` completed during the run
    // is saved however the run ended.
    const bool finished = endGameType == EndGameType::CourseFinished || endGameType == EndGameType::TutorialFinished;
    const bool beatGhost = gameType == GameType::ChallengePlayer && challengeScore_ >= challenge.score;
    // During the onboarding, whatever was played counts as completed.
    const bool won = !TutorialState::i().IsCompleted() || (finished && (beatGhost || gameType == GameType::Tutorial));
    // Skipped if the challenge was completed during the run, so that its listeners are not called
    // twice.
    if (won && !Completed(challenge.key)) CompleteChallenge(currentChallenge_);
    if (!Completed(challenge.key)) return;

    PlayerSave& player = PlayerDataManager::i()->GetPlayer();
    // A challenge played as part of a path is recorded under the path's name, not under its own
    // key.
    if (currentChallengePath_.empty()) {
        player.CompleteChallenge(challenge.key, challenge.challengeType);
    } else {
        player.CompleteChallengePathChallenge(currentChallengePath_, -1);
    }
    RaiseUnlockLevel();
}

bool ChallengeManager::DidWinPlayerMatch() const {
    // The ghost's score takes precedence. The challenge's own score serves only when no ghost is
    // set, and with neither the match is not won.
    if (currentPlayerChallenge_) return GameState::i().PlayerScore > currentPlayerChallenge_->score;
    return currentChallenge_ && GameState::i().PlayerScore > currentChallenge_->score;
}

int ChallengeManager::GetNextArcadeScore(int score) {
    const std::vector<int>& ladder = ChallengeInfoManager::i()->arcadeTargetScores;
    // Finds the first rung strictly above the score, so the ladder must be ascending and not
    // empty: 120 gives 150, and 150 gives 250. From 7000 on, the last rung is repeated.
    const auto next = std::ranges::upper_bound(ladder, score);
    return next != ladder.end() ? *next : ladder.back();
}

DateTime ChallengeManager::GetNextChallengesResetTime() {
    const DateTime now = Clock::LocalNow();
    // Integer division finds the current period: at 13:30, 13 / 4 is 3, so the next reset is at 4
    // * 4 = 16:00. At 22:00 the result is 24, which as seconds from midnight is the start of the
    // next day.
    const int nextResetHour = (now.ToParts().hour / kResetHours + 1) * kResetHours;
    return now.Date().AddSeconds(nextResetHour * 3600);
}

double ChallengeManager::TimeUntilNextChallengesReset() {
    return GetNextChallengesResetTime().SecondsSince(Clock::LocalNow());
}

bool ChallengeManager::ShouldResetChallenges(DateTime lastReset) {
    // One period before the next reset is the start of the current one. At 13:00 that is 12:00, so
    // a last reset at 11:59 is out of date and one at 12:00 is not.
    return lastReset < GetNextChallengesResetTime().AddSeconds(-kResetHours * 3600);
}

}  // namespace velo
