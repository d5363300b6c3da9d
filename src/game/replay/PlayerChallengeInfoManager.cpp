/*
 * Keeps one opponent ready and asks `GhostReplayInfoManager` for the next. Starting a run marks
 * the opponent as used without dropping it, so it can be raced again until
 * `SetNextPlayerChallenge` replaces it, clears the mark and raises the event.
 */
#include "game/replay/PlayerChallengeInfoManager.h"

#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/TimestampManager.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "platform/system/Clock.h"

namespace velo {
namespace {

constexpr const char* kLastPlayStamp = "LastPlayerChallenge";

}  // namespace

std::shared_ptr<PlayerChallengeInfo> PlayerChallengeInfoManager::GetNextPlayerChallenge() {
    if (nextPlayerChallenge_ && nextPlayerChallenge_->IsValid()) return nextPlayerChallenge_;
    GetNewVersusPlayer(false);
    return nullptr;
}

void PlayerChallengeInfoManager::SetNextPlayerChallenge(std::shared_ptr<PlayerChallengeInfo> challenge) {
    PlayerChallengeIsDirty = false;
    currentChallengePlays_ = 0;
    nextPlayerChallenge_ = std::move(challenge);
    gotNewPlayerChallengeEvent.Raise(nextPlayerChallenge_);
}

void PlayerChallengeInfoManager::PlayedGame() {
    PlayerChallengeIsDirty = true;
    ++currentChallengePlays_;
    ++challengeSessionPlays_;
    TimestampManager::i()->StampTime(kLastPlayStamp);
}

bool PlayerChallengeInfoManager::HasPlayedToday() const {
    const std::optional<DateTime> last = TimestampManager::i()->DateTimeForTimeStamp(kLastPlayStamp);
    // Compares with local midnight, so a stamp of 23:59 the day before does not count.
    return last && *last > Clock::LocalNow().Date();
}

void PlayerChallengeInfoManager::GetNewVersusPlayer(bool force) {
    if (nextPlayerChallenge_ && !PlayerChallengeIsDirty && !force) return;
    GhostReplayInfoManager& ghosts = *GhostReplayInfoManager::i();
    if (ghosts.Fetching()) return;
    const float now = Time::Real();
    // Holds back forced requests too. The negative starting value lets the first request through
    // at once.
    if (lastFetchTime_ > 0 && now - lastFetchTime_ < secondsBetweenFetches) return;
    ghosts.GetNewGhostInfo(PlayerDataManager::i()->GetPlayer());
    lastFetchTime_ = now;
}

}  // namespace velo
