#pragma once

#include <string>

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class ChallengeInfo;

/// Decides which reminders to plan, and for when: the next daily challenges, a multi-run challenge that is nearly
/// done as its time runs out, and now and then a full tank for the next day.
class NotificationScheduler : public SingletonScript<NotificationScheduler> {
public:
    /// Once a process.
    void MultiRunChallengeExpire(const ChallengeInfo& challengeInfo, const std::string& scoreLeft);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnEndGame(GameType gt, EndGameType type);

    bool hasScheduledMultiRunNotification_ = false;
};

}  // namespace velo
