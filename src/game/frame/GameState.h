#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/frame/GameType.h"

namespace velo {

class Player;

/// The one record of the running game. Every scene load resets it, but for the type, the highway and the minimum speed.
struct GameState {
    enum class State { NotPlaying = 0, Playing = 1, Crashing = 2, EndGame = 3 };

    struct PlayerState {
        Ref<velo::Player> player;
    };

    static GameState& i();

    bool GameActive = false;  ///< From the moment the rider gets control until the run ends.
    velo::GameType GameType = velo::GameType::Arcade;
    int Environment = 1000;  ///< The highway's number.
    State CurrentState = State::NotPlaying;
    std::vector<PlayerState> Players;
    Ref<velo::Player> Player;    ///< The local rider.
    Ref<velo::Player> Opponent;  ///< The ghost or the other player, if any.
    int PlayerScore = 0;
    int OpponentScore = 0;
    int GasCapsCollected = 0;
    float MinimumSpeed = 0;  ///< Below this the motorcycle speeds up by itself.

    Ref<velo::Player> MainPlayer() const { return Player; }
    /// A run against a ghost.
    bool PlayerMatch() const { return GameType == velo::GameType::ChallengePlayer || GameType == velo::GameType::PvP; }

    void AddPlayer(velo::Player& rider, bool isMain);
    /// Destroys the riders' objects.
    void ClearPlayers();
    void ClearScores() { PlayerScore = OpponentScore = GasCapsCollected = 0; }
    void Reset();

private:
    Subscription sceneLoaded_;
};

}  // namespace velo
