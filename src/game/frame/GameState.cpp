/*
 * Keeps the single record of the run and its riders, and resets it on scene loads from the first
 * call of i() onwards.
 */
#include "game/frame/GameState.h"

#include "game/rider/Player.h"

namespace velo {

GameState& GameState::i() {
    static GameState state = [] {
        GameState fresh;
        // The handler asks i() when the event comes; a captured reference to the local record
        // could dangle.
        fresh.sceneLoaded_ = World::sceneLoadedEvent.Subscribe([] { i().Reset(); });
        return fresh;
    }();
    return state;
}

void GameState::AddPlayer(velo::Player& rider, bool isMain) {
    (isMain ? Player : Opponent) = rider;
    Players.push_back({rider});
}

void GameState::ClearPlayers() {
    if (Player) Player->Owner().Destroy();
    if (Opponent) Opponent->Owner().Destroy();
    Players.clear();
}

void GameState::Reset() {
    CurrentState = State::NotPlaying;
    GameActive = false;
    ClearPlayers();
    ClearScores();
}

}  // namespace velo
