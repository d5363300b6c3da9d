#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/frame/SingletonScript.h"
#include "game/replay/MatchPackets.h"

namespace velo {

/// The run of a real-time match: the packets that tell of the other player's rider and traffic, and the local
/// rider's state, sent at every step.
class MultiplayerGameManager : public SingletonScript<MultiplayerGameManager> {
public:
    bool multiplayerGame = false;  ///< Whether this run is a match; set at every new run.
    std::string opponentName = "Name_Sample";
    std::string opponentCharacterID = "SpeedJunkie";  ///< The other player's rider.
    bool opponentInGame = false;
    float lastMotorcycleUpdateTime = 0;  ///< On the shared clock, of the newest update taken.

    const std::string& OpponentCharacterID() const { return opponentCharacterID; }

    /// The packets of a run, from `OPPONENT_IN_GAME` to `CRASH`. A body that does not fit its layout, or that names a
    /// lane, an object, a trick or a layer that does not exist, is dropped.
    void ReceivePacket(std::string_view packet);

    /// The guest's: the host's pools, once they have come.
    bool HasPoolsFromHost() const { return poolsFromHost_.has_value(); }
    std::optional<PreSpawnObjectsPacket> TakePoolsFromHost() { return std::exchange(poolsFromHost_, std::nullopt); }

private:
    void OnStep() override;

    void OpponentStartedGame();
    void PreSpawnObjects(std::string_view body);
    void SpawnObject(std::string_view body);
    void MotorcycleUpdate(std::string_view body);
    void Taunt(std::string_view body);
    void Score(std::string_view body);
    void Crash(std::string_view body);

    std::optional<PreSpawnObjectsPacket> poolsFromHost_;
};

}  // namespace velo
