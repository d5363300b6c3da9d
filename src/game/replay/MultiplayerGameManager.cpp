/*
 * Applies the other player's packets to the local run and sends the local rider's state at each
 * step. `MultiplayerManager::ReceivePacket` passes on the packet types it does not handle itself,
 * and `ReceivePacket` here picks the handler. A handler decodes and checks the body before it
 * touches the game, and drops the packet when the objects it needs are not there. Updates are
 * ordered by `lastMotorcycleUpdateTime` on the shared clock, which also decides when the run ends.
 */
#include "game/replay/MultiplayerGameManager.h"

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/NetworkTime.h"
#include "game/replay/NetworkedPlayer.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/world/PoolManager.h"
#include "game/world/SpawnManager.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

template <class Packet>
bool Read(std::string_view body, Packet& packet) {
    if (Decode(body, packet)) return true;
    Log::Warning("MATCH: dropped a malformed packet of type {}", static_cast<int>(Packet::kType));
    return false;
}

// Both ends are included.
bool InRange(int value, int first, int last) { return value >= first && value <= last; }

// An empty list passes, since it holds no value outside the range.
bool InRange(const std::vector<int>& values, int first, int last) {
    return std::ranges::all_of(values, [&](int value) { return InRange(value, first, last); });
}

// Null while there is no opponent, so callers test the result before using it.
Player* Opponent() { return GameState::i().Opponent; }

bool RunActive() { return GameManager::Exists() && GameState::i().GameActive; }

}  // namespace

void MultiplayerGameManager::ReceivePacket(std::string_view packet) {
    // A packet whose type cannot be read becomes -1, falls to the default case and is logged.
    const int type = PeekPacketType(packet).value_or(-1);
    switch (static_cast<PacketType>(type)) {
        case PacketType::OPPONENT_IN_GAME: return OpponentStartedGame();
        case PacketType::PRE_SPAWN_OBJECTS: return PreSpawnObjects(packet);
        case PacketType::SPAWN_OBJECT: return SpawnObject(packet);
        case PacketType::INCREASE_SPEED:
            if (IncreaseSpeedPacket speed; Read(packet, speed)) return;
            return;
        case PacketType::MOTORCYCLE_UPDATE: return MotorcycleUpdate(packet);
        case PacketType::TAUNT: return Taunt(packet);
        case PacketType::SCORE: return Score(packet);
        case PacketType::CRASH: return Crash(packet);
        default: Log::Info("no event to handle packet: {}", type);
    }
}

void MultiplayerGameManager::OpponentStartedGame() {
    // Only the first notice is answered. The answer is the same kind of packet, so without this
    // test the two ends would go on replying to each other. `Reset` and `BeginMatchHelper` clear
    // the flag for the next run.
    if (std::exchange(opponentInGame, true)) return;
    if (GameManager::Exists() && GameState::i().Player) {
        MultiplayerManager::i()->SendPacket(Encode(OpponentInGamePacket{}), true);
    }
}

void MultiplayerGameManager::PreSpawnObjects(std::string_view body) {
    PreSpawnObjectsPacket fill{.cars = std::vector<int>(PoolManager::CarPoolCount()),
                               .hazards = std::vector<int>(PoolManager::HazardPoolCount()),
                               .roadblocks = std::vector<int>(PoolManager::RoadblockPoolCount())};
    if (!Read(body, fill)) return;
    // Indices index our own catalogue and templates, which are the host's; the segments are counted round.
    if (!InRange(fill.cars, 0, 999) || !InRange(fill.hazards, 0, 999) || !InRange(fill.roadblocks, 0, 999) ||
        !InRange(fill.segments, 0, 999)) {
        Log::Warning("MATCH: the host's pools name nothing that exists");
        return;
    }
    // Stored only once all four lists have passed, so a single bad index discards the whole fill.
    // A later packet replaces one that has not been taken yet, and `TakePoolsFromHost` hands it
    // over once.
    poolsFromHost_ = std::move(fill);
}

void MultiplayerGameManager::SpawnObject(std::string_view body) {
    SpawnObjectPacket spawn;
    if (!Read(body, spawn) || !SpawnManager::Exists()) return;
    const PoolManager& pools = *PoolManager::i();
    // The index is looked up in the pool of the stated kind. A kind that is none of the three
    // leaves `known` false, so the packet is dropped below.
    const bool known = (spawn.kind == SpawnObjectPacket::Car && pools.GetCarWithIndex(spawn.poolIndex)) ||
                       (spawn.kind == SpawnObjectPacket::Hazard && pools.GetHazardWithIndex(spawn.poolIndex)) ||
                       (spawn.kind == SpawnObjectPacket::Roadblock && pools.GetRoadblockWithIndex(spawn.poolIndex));
    if (!known || !SpawnManager::i()->LaneExists(spawn.lane)) return;
    SpawnManager::i()->SpawnObjectAtTime(spawn.kind, spawn.poolIndex, spawn.lane, spawn.laneOffset,
                                         spawn.secondsUntilSignal, spawn.secondsUntilLaneChange, spawn.sharedTime,
                                         true);
}

void MultiplayerGameManager::MotorcycleUpdate(std::string_view body) {
    MotorcycleUpdatePacket update;
    if (!Read(body, update)) return;
    Player* opponent = Opponent();
    if (!MultiplayerManager::i()->connected || !RunActive() || !opponent) return;
    // Updates are sent unreliably and may come late or twice. With 12.50 as the newest time, one
    // stamped 12.45 or again 12.50 is ignored, so the opponent is not pulled back to an older
    // state.
    if (update.sharedTime <= lastMotorcycleUpdateTime) return;
    const Ref<NetworkedPlayer> follower = PlayerManager::i()->NetworkOpponent();
    if (!follower) return;
    opponent->isBraking = update.braking == 1;
    opponent->isBoosting = update.boosting == 1;
    opponent->SetLeanRotation(update.turn);
    const Vec3 at = opponent->Owner().Position();
    // The host hands on the gap that the guest measured in `OnStep`, not a position in the world.
    // The guest is sent a gap of zero, so it keeps the opponent's present z instead.
    const float z = MultiplayerManager::i()->isServer ? update.zOffset : at.z;
    follower->MultiplayerUpdateTargets({update.x, at.y, z}, update.rotation, update.speed,
                                       update.sharedTime - lastMotorcycleUpdateTime);
    // Moved on only after the update has been applied: the line above needs the old value for the
    // interval, and an update turned away earlier must not count as the newest.
    lastMotorcycleUpdateTime = update.sharedTime;
}

void MultiplayerGameManager::Taunt(std::string_view body) {
    TauntPacket taunt;
    if (!Read(body, taunt) || !InRange(taunt.trick, Player::kRandomTrick, 2)) return;
    if (Player* opponent = Opponent()) opponent->Taunt(taunt.trick);
}

void MultiplayerGameManager::Score(std::string_view body) {
    ScorePacket score;
    if (!Read(body, score) || score.gap < 0) return;
    Player* opponent = Opponent();
    if (!opponent || !ScoreManager::Exists()) return;
    // The gap is scored here first, then a total of zero or more from the packet is set as the
    // opponent's score. A negative total leaves the local count standing.
    ScoreManager::i()->Score(*opponent, score.gap);
    opponent->IncreaseSpeed(2);
    // Their own count is what they see; a band scored here under our multiplier could differ, and the two ends of a
    // match would then disagree on who won.
    if (score.totalScore >= 0) ScoreManager::i()->SetOpponentScore(score.totalScore);
}

void MultiplayerGameManager::Crash(std::string_view body) {
    CrashPacket crash;
    if (!Read(body, crash) || !InRange(crash.layer, 0, 31)) return;
    if (!MultiplayerManager::i()->MatchActive() || !RunActive()) return;
    // Testing `IsAlive` keeps a second packet from crashing a rider who is already down.
    if (Player* opponent = Opponent(); opponent && opponent->IsAlive()) opponent->Crash(nullptr, crash.layer);
}

void MultiplayerGameManager::OnStep() {
    const MultiplayerManager& session = *MultiplayerManager::i();
    // A `matchEndTime` of -1 means that no time has been agreed yet. Without this test the
    // comparison at the end would finish the run at once.
    if (!multiplayerGame || !GameManager::Exists() || !RunActive() || !session.MatchReady() ||
        session.matchEndTime <= 0) {
        return;
    }
    const Player* rider = GameState::i().Player;
    const Player* opponent = Opponent();
    if (!rider) return;
    const Vec3 at = rider->Owner().Position();
    // The guest measures how far its rider is ahead of the host's rider as seen here: z 130
    // against 120 sends 10. The host, or a side without an opponent, sends 0.
    const float zOffset = session.isServer || !opponent ? 0 : at.z - opponent->Owner().Position().z;
    // Sent unreliably, because the next step brings a newer state that makes a lost one needless.
    MultiplayerManager::i()->SendPacket(Encode(MotorcycleUpdatePacket{.sharedTime = NetworkTime::Time(),
                                                                      .x = at.x,
                                                                      .zOffset = zOffset,
                                                                      .rotation = rider->Owner().Rotation(),
                                                                      .speed = rider->Speed(),
                                                                      .braking = rider->isBraking ? 1 : 0,
                                                                      .boosting = rider->isBoosting ? 1 : 0,
                                                                      .turn = rider->TurnValue()}),
                                        false);
    // Compared on the shared clock, so each side can end the run by itself. This step's state has
    // already been sent by then.
    if (NetworkTime::Time() > session.matchEndTime) GameManager::i()->EndGame(EndGameType::CourseFinished);
}

}  // namespace velo
