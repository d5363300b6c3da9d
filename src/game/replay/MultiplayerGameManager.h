#pragma once

#include <string>
#include <string_view>

#include "game/frame/SingletonScript.h"

namespace velo {

/// The other player of a real-time match, as the packets of a run tell of it.
class MultiplayerGameManager : public SingletonScript<MultiplayerGameManager> {
public:
    std::string opponentCharacterID;  ///< The other player's rider.
    std::string opponentName;
    bool opponentInGame = false;
    float lastMotorcycleUpdateTime = 0;  ///< On the shared clock, of the newest update taken.

    /// The packets of a run, from `OPPONENT_IN_GAME` to `CRASH`.
    void ReceivePacket(std::string_view packet);
};

}  // namespace velo
