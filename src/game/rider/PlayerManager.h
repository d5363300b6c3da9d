#pragma once

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"

namespace velo {

class NetworkedPlayer;
class Player;
class PlayerInput;

/// Puts the riders of a run on the road. Every scene that shows a rider has one, for the two templates.
class PlayerManager : public SingletonScript<PlayerManager> {
public:
    Template floatingTextPrefab, floatingNamePrefab;

    /// The local rider's. It takes no input until it is told to.
    Ref<velo::PlayerInput> PlayerInput() const { return playerInput_; }
    /// In a real-time match, what moves the other player's rider.
    Ref<NetworkedPlayer> NetworkOpponent() const { return networkOpponent_; }

    /// The local rider in the selected loadout, and the opponent if the type has one.
    void SetupPlayers(GameType gameType, Vec3 initialPlayerPos, Quat initialPlayerRot);
    void Clear();
    /// The entrance of a run that has no cut scene.
    void DriveIn(Player& rider);
    /// In a real-time match, brings the opponent up level with the local rider.
    void DriveInOpponent();

private:
    Routine DriveInHelper(Ref<Player> rider);
    Routine DriveInOpponentHelper();

    Ref<velo::PlayerInput> playerInput_;
    Ref<NetworkedPlayer> networkOpponent_;
};

}  // namespace velo
