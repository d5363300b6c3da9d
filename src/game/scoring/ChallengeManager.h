#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/scoring/ChallengeType.h"
#include "platform/system/DateTime.h"

namespace velo {

class ChallengeInfo;
class EventInfo;
class PlayerChallengeInfo;

/// Follows a run's goals (its challenge, the multi-run challenge and the timed event) and settles them at its end.
class ChallengeManager : public SingletonScript<ChallengeManager> {
public:
    using ChallengePtr = std::shared_ptr<ChallengeInfo>;
    using EventPtr = std::shared_ptr<EventInfo>;

    /// With the progress so far.
    static inline Event<const ChallengePtr&, int> updateChallengeEvent;
    static inline Event<const EventPtr&, int> updateEventChallengeEvent;
    static inline Event<const ChallengePtr&> completedChallengeEvent;
    static inline Event<const EventPtr&> completedEventChallengeEvent;

    AudioClipPtr increaseChallengeScoreClip;

    /// The one way in which anything counts towards a goal, which must have exactly this target type. With
    /// `accumulateScore` the amount is added; without, it is this run's progress.
    void LogEvent(std::string_view targetType, int amount, bool accumulateScore);

    // The goals of the next run, any of which may be empty.
    void SetChallenge(ChallengePtr challenge) { currentChallenge_ = std::move(challenge); }
    void SetChallengePath(std::string pathName) { currentChallengePath_ = std::move(pathName); }
    void SetMultiRunChallenge(ChallengePtr challenge) { currentMultiRunChallenge_ = std::move(challenge); }
    void SetPlayerChallenge(std::shared_ptr<PlayerChallengeInfo> ghost) { currentPlayerChallenge_ = std::move(ghost); }
    void SetEventChallenge(EventPtr event) { currentEventChallenge_ = std::move(event); }

    const ChallengePtr& CurrentChallenge() const { return currentChallenge_; }
    const std::string& CurrentChallengePath() const { return currentChallengePath_; }
    const ChallengePtr& CurrentMultiRunChallenge() const { return currentMultiRunChallenge_; }
    const std::shared_ptr<PlayerChallengeInfo>& CurrentPlayerChallenge() const { return currentPlayerChallenge_; }
    const EventPtr& CurrentEventChallenge() const { return currentEventChallenge_; }
    bool HasChallenge() const { return currentChallenge_ || currentMultiRunChallenge_; }

    int ChallengeScore() const { return challengeScore_; }
    // These two include earlier runs.
    int MultiRunChallengeScore() const { return multiRunChallengeScore_; }
    int EventScore() const { return eventScore_; }

    void CompleteChallenge(const ChallengePtr& challenge);
    void CompleteEvent(const EventPtr& eventChallenge);
    static bool CanCompleteChallengeDuringRun(ChallengeType t);

    /// Any goal, in this run.
    bool DidCompleteChallenge() const { return !completedChallengesList_.empty(); }
    /// The run's challenge or, without one, its event.
    bool DidCompleteMainChallenge() const;
    /// A tie loses.
    bool DidWinPlayerMatch() const;
    /// -1 without a challenge.
    int GetPointsLeftForCurrentChallenge() const;

    /// The next rung above the best arcade score; -1 just after a reward.
    int NextArcadeScore() const { return nextArcadeScore_; }
    void SetNextArcadeScore(int score) { nextArcadeScore_ = score; }
    /// No run beats the arcade target yet; only the developer scenes set what it would grant, for the result panels.
    bool DidBeatArcadeScore() const { return didBeatArcadeScore_; }
    const std::string& NextArcadeScoreReward() const { return nextArcadeScoreReward_; }
    void SetArcadeReward(bool beaten, std::string reward) {
        didBeatArcadeScore_ = beaten;
        nextArcadeScoreReward_ = std::move(reward);
    }
    static int GetNextArcadeScore(int score);

    // The challenges on offer change every four hours of local time.
    static DateTime GetNextChallengesResetTime();
    /// In seconds.
    static double TimeUntilNextChallengesReset();
    static bool ShouldResetChallenges(DateTime lastReset);

    // What each target type does and is called: ChallengeTargets.cpp. An unknown one gives false or "".
    static bool SupportsMultiplier(std::string_view targetType);
    static bool PlaysScoreSFX(std::string_view targetType);
    static bool ShowsCompletion(std::string_view targetType);
    static std::string CompletionText(const ChallengeInfo& challenge);
    static std::string ChallengeActionStr(std::string_view targetType);
    static std::string ChallengeUnitStr(std::string_view targetType, int count);
    static std::string ChallengeUnitSimpleStr(std::string_view targetType, int count);
    static std::string ChallengePostfix(std::string_view targetType);
    /// The HUD's caption and its value.
    static std::string ScoreDisplayStr(std::string_view targetType, int count);
    static std::string ScoreFormat(std::string_view targetType, int targetScore, int score);
    /// "(3mi to go)".
    std::string RemainingDescription() const;
    /// Of a multi-run challenge: "3 Vans".
    std::string GetUnitsLeft(const ChallengeInfo* c) const;

private:
    void OnEnable() override;

    /// Gives the amount as it counted, with the multiplier.
    int AdvanceChallenge(int amount, bool accumulate);
    void AdvanceMultiRunChallenge(int amount, bool accumulate);
    void AdvanceEvent(int amount, bool accumulate);
    void ShowFlyingText() const;
    bool Completed(const std::string& key) const;

    // ChallengeSettlement.cpp
    void newGameEvent(GameType gameType, bool);
    void endGameEvent(GameType gameType, EndGameType endGameType);
    void SettleChallenge(GameType gameType, EndGameType endGameType);

    ChallengePtr currentChallenge_, currentMultiRunChallenge_;
    std::string currentChallengePath_;
    std::shared_ptr<PlayerChallengeInfo> currentPlayerChallenge_;
    EventPtr currentEventChallenge_;
    std::vector<std::string> completedChallengesList_;  ///< Keys.
    int challengeScore_ = 0;
    int multiRunChallengeScore_ = 0, multiRunStartScore_ = 0;
    int eventScore_ = 0, eventStartScore_ = 0;
    int nextArcadeScore_ = 0;
    bool didBeatArcadeScore_ = false;
    std::string nextArcadeScoreReward_;
};

}  // namespace velo
