/*
 * Puts the riders of a run on the road and plays their entrances. SetupPlayers creates the local
 * rider, then adds a networked opponent or a ghost if the game calls for one; both of those steps
 * also move the local rider. Each rider is registered with GameState, where the opponent's
 * drive-in looks both up again. The entrances last many frames, so they hold riders by Ref and
 * check them after waiting.
 */
#include "game/rider/PlayerManager.h"

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/Mathfx.h"
#include "game/presentation/VOManager.h"
#include "game/replay/MultiplayerGameManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/NetworkedPlayer.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/rider/Bike.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/PlayerSpawner.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/ScoreCollider.h"
#include "game/ui/FloatingName.h"

namespace velo {
namespace {

struct Entrant {
    ConfiguredItem character, motorcycle;
    std::string name;
};

/// Without a challenge, the default rider stands in.
Entrant CurrentGhost() {
    const ChallengeManager& challenges = *ChallengeManager::i();
    // A challenge from another player takes precedence over an ordinary one.
    if (const auto& match = challenges.CurrentPlayerChallenge()) {
        const PlayerCharacterInfo& loadout = match->playerCharacterInfo;
        return {ConfiguredItem(loadout.selectedCharacter), ConfiguredItem(loadout.selectedMotorcycle),
                match->playerName};
    }
    if (const auto& challenge = challenges.CurrentChallenge()) {
        return {ConfiguredItem(challenge->opponentCharacter), ConfiguredItem(challenge->opponentMotorcycle),
                challenge->opponentName};
    }
    return {};
}

// The order matters: the spawner dresses the rider before SpawnRagdoll copies the character's
// outfit.
Player& Enter(const Entrant& entrant, bool local, Vec3 position, Quat rotation) {
    auto& rider = Instantiate<Player>(CharacterManager::i()->CharacterPrefab(), position, rotation);
    rider.PlayerSpawner()->Spawn(entrant.character, entrant.motorcycle);
    rider.ShowFrontLights(true);
    rider.SetPlayerControlled(local);
    rider.SetControlScheme(MotorcycleControlScheme::AccelerateAndBrake);
    GameState::i().AddPlayer(rider, local);
    rider.SpawnRagdoll();
    return rider;
}

void SetUpGhost(Player& local, Vec3 position, Quat rotation) {
    const Entrant entrant = CurrentGhost();
    Player& ghost = Enter(entrant, false, position, rotation);
    ghost.Owner().SetName(ghost.Owner().Name() + " (opponent)");
    // A ghost passes through traffic and is wrecked through GhostCrash instead.
    ghost.StopAllCollisions();
    ghost.ShowName(entrant.name);
    ghost.FloatingName()->adjustSizeBasedOnDistance = true;

    // The local rider starts 14 units from the ghost along z and up to 5 to either side, so that
    // the two don't overlap.
    local.SetTransform(position + Vec3{Random().Float(-5, 5), 0, -14}, rotation);
    for (Player* rider : {&local, &ghost}) rider->SetSpeed(local.gameSettings->multiplayerMotorcycleStartSpeed);
}

/// The rider of the other player of a match, beside ours: the host's on the left.
Player& SetUpMatchOpponent(Player& local, Vec3 position, Quat rotation) {
    const MultiplayerGameManager& match = *MultiplayerGameManager::i();
    Player& opponent =
        Enter({ConfiguredItem(match.OpponentCharacterID()), ConfiguredItem("")}, false, position, rotation);
    // Stays off after respawns too, as SetCanScore acts only for a controlled rider.
    opponent.ScoreCollider()->Owner().SetActive(false);
    // On the server, ours stands 2.2 to the left and the opponent 2.2 to the right. The other
    // device flips the sign, so both show the same line-up.
    const float side = MultiplayerManager::i()->isServer ? 2.2f : -2.2f;
    local.SetTransform(position - kRight * side, rotation);
    opponent.SetTransform(position + kRight * side, rotation);
    for (Player* rider : {&local, &opponent}) rider->SetSpeed(local.gameSettings->multiplayerMotorcycleStartSpeed);
    opponent.ShowName(match.opponentName);
    opponent.FloatingName()->adjustSizeBasedOnDistance = true;
    return opponent;
}

}  // namespace

void PlayerManager::SetupPlayers(GameType gameType, Vec3 initialPlayerPos, Quat initialPlayerRot) {
    const CharacterManager& loadout = *CharacterManager::i();
    Player& local = Enter({loadout.GetSelectedCharacter(), loadout.GetSelectedMotorcycle()}, true, initialPlayerPos,
                          initialPlayerRot);
    // Only the local rider gets input, and it is ignored until SetAcceptsInput(true).
    playerInput_ = local.AddComponent<velo::PlayerInput>();

    // Drops the opponent of an earlier setup, so that a game without one doesn't keep it.
    networkOpponent_ = nullptr;
    if (gameType == GameType::ArcadeMultiplayer) {
        networkOpponent_ =
            SetUpMatchOpponent(local, initialPlayerPos, initialPlayerRot).AddComponent<NetworkedPlayer>();
    }
    if (gameType == GameType::ChallengeScore) local.SetSpeed(local.gameSettings->multiplayerMotorcycleStartSpeed);
    if (gameType == GameType::Tutorial) local.SetSpeed(local.gameSettings->tutorialMotorcycleSpeed);
    // Comes last, as it moves the local rider and replaces any speed set above.
    if (GameState::i().PlayerMatch()) SetUpGhost(local, initialPlayerPos, initialPlayerRot);
}

void PlayerManager::Clear() {
    // Ends running entrances before the riders they move are cleared.
    StopAllRoutines();
    GameState::i().ClearPlayers();
}

void PlayerManager::DriveIn(Player& rider) { StartRoutine(DriveInHelper(rider)); }

// Takes a Ref because the routine outlives the call and the rider may be gone when it resumes.
Routine PlayerManager::DriveInHelper(Ref<Player> rider) {
    const bool match = GameManager::MultiplayerGame();
    // Outside a match the rider is set 4 units to the left before the first wait, ready for
    // AnimateDriveIn.
    if (!match) rider->SetTransform(Vec3(rider->Owner().TruePosition()) - kRight * 4.f, rider->Owner().Rotation());
    co_await NextFrame();
    co_await Seconds(0.5f);
    while (match && !MultiplayerManager::i()->MatchReady()) co_await NextFrame();
    if (!rider) co_return;

    rider->bike->Engine()->Entrance();
    if (!match) {
        rider->AnimateDriveIn(false);
    } else if (rider == GameState::i().Player) {
        rider->TauntWheelie();
        VOManager::i()->Play(VOManager::Type::LevelStart);
    }
}

void PlayerManager::DriveInOpponent() { StartRoutine(DriveInOpponentHelper()); }

Routine PlayerManager::DriveInOpponentHelper() {
    constexpr float kSeconds = 2;
    const Ref<Player> local = GameState::i().Player, opponent = GameState::i().Opponent;
    for (float elapsed = 0; local && opponent && elapsed < kSeconds; elapsed += Time::Delta()) {
        // The offset eases from -4 to 0 over two seconds. It is added to the local rider's current
        // z, so the opponent draws level even while both are moving.
        const float z = local->Owner().Position().z + Mathfx::Hermite(-4, 0, elapsed / kSeconds);
        opponent->SetTransform(WithZ(opponent->Owner().Position(), z), opponent->Owner().Rotation());
        co_await NextFrame();
    }
}

}  // namespace velo
