/*
 * Plans local reminders through PushRewardManager at two moments. On start it cancels the earlier
 * ones and plans the one for new daily challenges; at each run's end it checks the multi-run
 * challenge and may draw the full tank.
 */
#include "game/services/NotificationScheduler.h"

#include "engine/math/Random.h"
#include "game/frame/GameManager.h"
#include "game/persistence/Cloud.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/services/PushRewardManager.h"

namespace velo {
namespace {

constexpr float kNearlyDone = 0.75f;  ///< Of a multi-run challenge's target.
constexpr int kFuelledUpOdds = 20;    ///< One run's end in this many plans the full tank.

}  // namespace

void NotificationScheduler::OnEnable() { Listen(GameManager::endGameEvent, &NotificationScheduler::OnEndGame); }

void NotificationScheduler::OnStart() {
    PushRewardManager& push = *PushRewardManager::i();
    // Comes before the opt-in test, so reminders planned earlier are cancelled even when the
    // player has since opted out.
    push.CancelLocalNotifications();
    // Only a reminder that can be planned draws from the rules' generator, so that without the opt-in every run is as
    // its seed gives it.
    if (!PushRewardManager::ScheduleNotifications()) return;
    // The factor 60 turns the drawn minutes into seconds: a draw of 5 plans it 300 seconds after
    // the reset.
    const DateTime fireDate = ChallengeManager::GetNextChallengesResetTime().AddSeconds(60.0 * Random().Int(5, 15));
    push.ScheduleLocalNotifications(fireDate, "New Daily Challenges", "", "All new challenges are now available!");
}

void NotificationScheduler::OnEndGame(GameType, EndGameType) {
    const ChallengeManager& challenges = *ChallengeManager::i();
    // The threshold is truncated to a whole number: for a target of 10, 7.5 becomes 7, so a score
    // of 7 is enough.
    if (const auto& challenge = challenges.CurrentMultiRunChallenge();
        challenge && challenges.MultiRunChallengeScore() >= static_cast<int>(challenge->score * kNearlyDone)) {
        MultiRunChallengeExpire(*challenge, challenges.GetUnitsLeft(challenge.get()));
    }
    if (PushRewardManager::ScheduleNotifications() && Random().Int(0, kFuelledUpOdds) == 0) {
        PushRewardManager::i()->ScheduleLocalNotifications(CVN::Cloud::GetCurrentTime().Date().AddSeconds(24 * 3600.0),
                                                           "Motorcycle Fueld Up", "",
                                                           "Your motorcycle is all fueled up!");
    }
}

void NotificationScheduler::MultiRunChallengeExpire(const ChallengeInfo& challengeInfo, const std::string& scoreLeft) {
    // Sets the flag and reads its old value in one step, so later calls return even for another
    // challenge.
    if (std::exchange(hasScheduledMultiRunNotification_, true)) return;
    PushRewardManager::i()->ScheduleLocalNotifications(
        ChallengeManager::GetNextChallengesResetTime().AddSeconds(-3600.0), challengeInfo.title + " Is About To Expire",
        "", "Time is running out to complete the " + challengeInfo.title + " challenge. Only " + scoreLeft + " to go!");
}

}  // namespace velo
