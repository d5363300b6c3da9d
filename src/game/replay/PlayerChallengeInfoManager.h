#pragma once

#include <memory>

#include "game/frame/SingletonScript.h"
#include "game/replay/PlayerChallengeInfo.h"

namespace velo {

/// Holds the next opponent of the versus runs.
// TODO(#8): fetch opponents, count plays and keep the player's skill.
class PlayerChallengeInfoManager : public SingletonScript<PlayerChallengeInfoManager> {
public:
    static inline Event<const std::shared_ptr<PlayerChallengeInfo>&> gotNewPlayerChallengeEvent;

    bool PlayerChallengeIsDirty = false;  ///< The opponent that is held is used up.

    const std::shared_ptr<PlayerChallengeInfo>& GetNextPlayerChallenge() const { return nextPlayerChallenge_; }
    void GetNewVersusPlayer(bool /*force*/) {}

private:
    std::shared_ptr<PlayerChallengeInfo> nextPlayerChallenge_;
};

}  // namespace velo
