/*
 * Counts what happens in a run towards up to three goals at once: the challenge, the multi-run
 * challenge and the event. Reports enter through `LogEvent`, which advances the goals with a
 * matching target type and may then complete the challenge. The keys in `completedChallengesList_`
 * record what this run has achieved, and the settlement at the run's end reads them. The scores
 * have to be set up by `newGameEvent` before the first report.
 */
#include "game/scoring/ChallengeManager.h"

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/presentation/AudioCrumb.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/EventInfo.h"
#include "game/world/PowerUpManager.h"

namespace velo {

void ChallengeManager::OnEnable() {
    Listen(GameManager::newGameEvent, &ChallengeManager::newGameEvent);
    Listen(GameManager::endGameEvent, &ChallengeManager::endGameEvent);
}

void ChallengeManager::LogEvent(std::string_view targetType, int amount, bool accumulateScore) {
    const auto wants = [targetType](const auto& goal) { return goal && goal->targetType == targetType; };
    const bool ownGoal = wants(currentChallenge_);
    // The amount comes back multiplied, and the two goals below count that value: 1 under a
    // multiplier of 3 reaches them as 3. Without a matching challenge they get the amount as
    // reported.
    if (ownGoal) amount = AdvanceChallenge(amount, accumulateScore);
    if (wants(currentMultiRunChallenge_)) AdvanceMultiRunChallenge(amount, accumulateScore);
    if (wants(currentEventChallenge_)) AdvanceEvent(amount, accumulateScore);

    // Last, since completing the challenge may end the run, which stores the progress of the other two.
    if (ownGoal && CanCompleteChallengeDuringRun(currentChallenge_->challengeType) &&
        challengeScore_ >= currentChallenge_->score && !Completed(currentChallenge_->key)) {
        CompleteChallenge(currentChallenge_);
    }
}

int ChallengeManager::AdvanceChallenge(int amount, bool accumulate) {
    const ChallengeInfo& challenge = *currentChallenge_;
    // Points come with the multiplier already in them.
    if (accumulate && SupportsMultiplier(challenge.targetType) && challenge.targetType != "SCORE") {
        amount *= PowerUpManager::i()->CurrentMultiplier();
    }
    // The old score is kept to tell whether anything changed. At 40, an amount of 5 gives 45 when
    // accumulated, and 5 when it is the run's progress.
    const int before = std::exchange(challengeScore_, SaturatingAdd(accumulate ? challengeScore_ : 0, amount));
    if (amount > 0) ShowFlyingText();

    // Some targets are reported in every frame, changed or not.
    const bool quiet =
        challenge.challengeType == ChallengeType::MultiRun || challenge.challengeType == ChallengeType::Score;
    if (challengeScore_ > 0 && challengeScore_ != before && !quiet && PlaysScoreSFX(challenge.targetType)) {
        AudioCrumb{increaseChallengeScoreClip}.Play();
    }
    updateChallengeEvent.Raise(currentChallenge_, challengeScore_);
    return amount;
}

void ChallengeManager::AdvanceMultiRunChallenge(int amount, bool accumulate) {
    // A report of the run's progress replaces the previous one, so it is added to the score at the
    // run's start: from 12, reports of 5 and then 8 give 17 and then 20, not 25.
    multiRunChallengeScore_ = SaturatingAdd(accumulate ? multiRunChallengeScore_ : multiRunStartScore_, amount);
    // When one challenge fills both roles, `AdvanceChallenge` has already raised the event for it.
    if (currentMultiRunChallenge_ != currentChallenge_)
        updateChallengeEvent.Raise(currentMultiRunChallenge_, multiRunChallengeScore_);
}

void ChallengeManager::AdvanceEvent(int amount, bool accumulate) {
    const EventInfo& event = *currentEventChallenge_;
    // Works from the starting score in the same way as the multi-run challenge.
    const int before = std::exchange(eventScore_, SaturatingAdd(accumulate ? eventScore_ : eventStartScore_, amount));
    if (amount > 0 && eventScore_ != before) {
        ShowFlyingText();
        if (event.challengeType != ChallengeType::Score) AudioCrumb{increaseChallengeScoreClip}.Play();
    }
    // Without the event: an event's run goes on to its finish.
    if (eventScore_ >= event.score && !Completed(event.key)) completedChallengesList_.push_back(event.key);
    updateEventChallengeEvent.Raise(currentEventChallenge_, eventScore_);
}

void ChallengeManager::ShowFlyingText() const {
    // There may be no rider, and an event can run without a challenge, so both are checked.
    Player* rider = GameState::i().Player;
    if (rider && currentChallenge_ && ShowsCompletion(currentChallenge_->targetType)) {
        rider->ShowFloatingText(CompletionText(*currentChallenge_) + "!", kZero);
    }
}

// `LogEvent` never completes the other types, however high the score. A match against a ghost, for
// one, is decided in `SettleChallenge`.
bool ChallengeManager::CanCompleteChallengeDuringRun(ChallengeType t) {
    using enum ChallengeType;
    return t == Regular || t == Fugitive || t == Score || t == MultiRun;
}

void ChallengeManager::CompleteChallenge(const ChallengePtr& challenge) {
    if (!challenge) return;
    // Recorded before the event is raised: a listener may end the run at once, and
    // `SettleChallenge` must then find the key here, or it could complete the challenge a second
    // time. Duplicates are not checked here, so callers ask `Completed` first.
    completedChallengesList_.push_back(challenge->key);
    completedChallengeEvent.Raise(challenge);
}

void ChallengeManager::CompleteEvent(const EventPtr& eventChallenge) {
    if (!eventChallenge) return;
    completedChallengesList_.push_back(eventChallenge->key);
    completedEventChallengeEvent.Raise(eventChallenge);
}

bool ChallengeManager::Completed(const std::string& key) const {
    return std::ranges::count(completedChallengesList_, key) > 0;
}

bool ChallengeManager::DidCompleteMainChallenge() const {
    // The challenge alone decides when there is one, even if the event was completed.
    if (currentChallenge_) return Completed(currentChallenge_->key);
    return currentEventChallenge_ && Completed(currentEventChallenge_->key);
}

int ChallengeManager::GetPointsLeftForCurrentChallenge() const {
    // Drops below zero once the target is passed: 12 of 10 gives -2.
    return currentChallenge_ ? currentChallenge_->score - challengeScore_ : -1;
}

}  // namespace velo
