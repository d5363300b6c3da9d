/*
 * Carries a real-time match from meeting the other player to the result. The two sides announce
 * themselves, the guest waits for the host's pools, both fill their roads, and `MatchStartHelper`
 * holds them until a start time on the shared network clock. Only the host starts the spawner; the
 * guest accepts what it is told to spawn. At the end the rider glides to a stop, the screen goes
 * black and the result appears on a stage. The first two waits have time limits, after which the
 * run goes on regardless.
 */
#include "engine/core/Strings.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/Mathfx.h"
#include "game/replay/MatchPackets.h"
#include "game/replay/MultiplayerGameManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/MultiplayerSkillManager.h"
#include "game/replay/NetworkTime.h"
#include "game/replay/OpponentDistanceUI.h"
#include "game/rider/CharacterController.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerManager.h"
#include "game/screens/EndGameMPScene.h"
#include "game/screens/EndGameScreenMP.h"
#include "game/ui/Fader.h"
#include "game/world/HighwayManager.h"
#include "game/world/PoolManager.h"
#include "game/world/SpawnManager.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

constexpr float kInGameWait = 1;         ///< Seconds to wait for the other player's arrival in the run.
constexpr float kPoolsWait = 5;          ///< Seconds for which a guest waits for the host's pools.
constexpr float kStopSeconds = 2.5f;     ///< The glide to a stop at the end of a match.
constexpr float kFadeSeconds = 1;        ///< To black after the glide, or during it when the other player has left.
constexpr float kLevelWithRider = 1.2f;  ///< Units behind within which the other player counts as level.

}  // namespace

Routine GameManager::MatchHandshakeHelper() {
    MultiplayerManager::i()->SendPacket(Encode(OpponentInGamePacket{}), true);
    float timer = 0;
    // Running out of time is no error: the opening simply continues, and the log line tells how
    // long the wait was.
    while (!MultiplayerGameManager::i()->opponentInGame && timer < kInGameWait) {
        timer += Time::Delta();
        co_await NextFrame();
    }
    Log::Info("MATCH: done waiting for opponent: {:.2f}", timer);
}

Routine GameManager::ShareTrafficHelper() {
    // The host makes the pools, so it has nothing to wait for. The guest only waits here;
    // `ShareTraffic` takes the pools up.
    if (MultiplayerManager::i()->isServer) co_return;
    float timer = 0;
    while (!MultiplayerGameManager::i()->HasPoolsFromHost() && timer < kPoolsWait) {
        timer += Time::Delta();
        co_await NextFrame();
    }
}

void GameManager::ShareTraffic(bool firstRun) {
    PoolManager& pools = *PoolManager::i();
    HighwayManager& highways = *HighwayManager::i();
    if (MultiplayerManager::i()->isServer) {
        pools.FillPools(FillType::Original, false, *highways.Highway());
        highways.StartSpawningHighways();
        // Must follow `FillPools`, since `LastFill` describes that fill and the guest builds its
        // pools from it.
        MultiplayerManager::i()->SendPacket(Encode(pools.LastFill()), true);
        return SpawnManager::i()->StartSpawning(firstRun ? 5 : 1);
    }
    // Empty when the wait in `ShareTrafficHelper` ran out. The guest then fills its own pools, so
    // the match can still be ridden, though on a different road.
    if (std::optional<PreSpawnObjectsPacket> fill = MultiplayerGameManager::i()->TakePoolsFromHost()) {
        pools.PreSpawnObjects(false, fill->cars, fill->hazards, fill->roadblocks, fill->segments);
    } else {
        Log::Warning("MATCH: the host's traffic did not come; this road will differ from theirs");
        pools.FillPools(FillType::Original, false, *highways.Highway());
    }
    highways.StartSpawningHighways();
    // The guest must not start its own spawner, or its traffic would part from the host's.
    SpawnManager::i()->AcceptSpawns();
}

Routine GameManager::MatchStartHelper() {
    MultiplayerManager& session = *MultiplayerManager::i();
    session.BeginMatch();
    // A negative start time means that none has been set yet. Once it is, say to 12.0, both
    // players are held until the shared clock reads 12.0, whenever each became ready.
    while (!session.MatchReady() || session.matchStartTime < 0 || NetworkTime::Time() < session.matchStartTime) {
        co_await NextFrame();
    }
}

Routine GameManager::MatchClosingHelper() {
    const Ref<Player> rider = GameState::i().Player;
    endGameMultiplayerCrumb.Play();
    // A match that the other player left has no last seconds to watch: the stage comes as the rider slows.
    const bool rivalLeft = endType_ == EndGameType::OpponentQuit;
    // Not awaited, so the fade runs during the glide, and both take one second. In an ordinary
    // ending the fade follows the glide, 3.5 seconds in all.
    if (rivalLeft) Fader::i()->FadeToBlack(kFadeSeconds);
    if (rider) {
        rider->GhostMotorcycle()->independent = true;
        const float startSpeed = rider->Speed(), length = rivalLeft ? kFadeSeconds : kStopSeconds;
        // The rider is tested each frame because it may be destroyed while the routine waits.
        for (float elapsed = 0; elapsed < length && rider; elapsed += Time::Delta()) {
            rider->SetRawSpeed(Mathfx::Hermite(startSpeed, 0, elapsed / length));
            co_await NextFrame();
        }
    }
    if (!rivalLeft) co_await Fader::i()->FadeToBlack(kFadeSeconds);
}

void GameManager::ShowMatchResult() {
    const MultiplayerGameResult result = MatchResult();
    // The stage puts the rig out of action and stands it where it sees both riders.
    PlayerManager::i()->Clear();
    EndGameMPScene::i()->Show();
    EndGameScreenMP::i()->Show();
    MultiplayerSkillManager::i()->EndMatchResult(result);
    Fader::i()->FadeFromBlack(0.5f);
}

void GameManager::Rematch() {
    EndGameScreenMP::i()->Hide();
    NewGame(GameType::ArcadeMultiplayer, false);
}

MultiplayerGameResult GameManager::MatchResult() const {
    const GameState& state = GameState::i();
    using enum MultiplayerGameResult;
    // Comes before the scores: a player who is behind by 300 to 500 still wins if the other one
    // quits.
    if (endType_ == EndGameType::OpponentQuit) return Win;
    return state.PlayerScore > state.OpponentScore ? Win : state.PlayerScore == state.OpponentScore ? Tie : Loss;
}

float GameManager::TimeLeft() const {
    if (!MultiplayerGame()) return 0;
    // Rounded up, so 42.7 seconds show as 43 and 0 appears only when time is up. The clamp holds
    // the value at the full length before the start and at 0 after the end.
    const float left = std::ceil(MultiplayerManager::i()->matchEndTime - NetworkTime::Time());
    return std::clamp(left, 0.f, static_cast<float>(gameSettings->multiplayerGameLength));
}

void GameManager::ShowOpponentDistance() {
    const GameState& state = GameState::i();
    if (!state.Player || !state.Opponent || !OpponentDistanceUI::Exists()) return;
    OpponentDistanceUI& marker = *OpponentDistanceUI::i();
    // Negative when the other player is behind. With this rider at z 100 and the other at 88 it is
    // -12, and the marker shows 12; at 99 it is -1, which counts as level and hides the marker, as
    // does any lead of theirs.
    const float behind = static_cast<float>(state.Opponent->Owner().Position().z - state.Player->Owner().Position().z);
    if (behind < -kLevelWithRider) {
        marker.Show();
        marker.SetText(FormatNumber(std::abs(behind)) + " ft");
    } else {
        marker.Hide();
    }
}

void GameManager::opponentDisconnectedEvent() {
    // Acts only while the end screen of a match is up, where the player may be waiting for a
    // rematch. At any other time this handler does nothing.
    if (!MultiplayerGame() || !EndGameScreenMP::Exists() || !EndGameScreenMP::i()->Visible()) return;
    EndGameScreenMP::i()->ShowOpponentLeft();
}

}  // namespace velo
