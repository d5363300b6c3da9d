/*
 * Decides whether a pooled object may appear ahead of the leading rider, and where. The ordinary
 * spawn methods get the z to measure from out of `PlacingFrom`, then check the lane's leader, and
 * all but the roadblock's also check for claimed road and nearby physics bodies. Cars, hazards and
 * roadblocks that are placed become their lane's leader and hold back later ones. A new game
 * clears the leaders and restarts the distance ramp.
 */
#include "game/world/SpawnManager.h"

#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/rider/Player.h"
#include "game/world/Car.h"
#include "game/world/Hazard.h"
#include "game/world/Highway.h"
#include "game/world/PoolManager.h"
#include "game/world/PowerUp.h"
#include "game/world/RiderReference.h"
#include "game/world/Roadblock.h"

namespace velo {
namespace {

bool AnythingNear(float x, float z, float radius = 8) {
    return PhysicsSystem::Current().CheckSphere({x, -3.3f, z}, radius,
                                                MaskOf(PhysicsManager::Car, PhysicsManager::Hazard));
}

bool LaneTaken(int lane, float z, float halfSpan) {
    return PoolManager::i()->OverlapsObject(lane, z - halfSpan, z + halfSpan);
}

bool AwaitingMatch() { return GameManager::MultiplayerGame() && !GameState::i().GameActive; }

}  // namespace

void SpawnManager::OnEnable() {
    Listen(GameManager::newGameEvent, [this](GameType, bool) {
        StopAllRoutines();
        spawningTime = 0;
        spawningRoadblock = false;
        leadingLeadSpawnables = {};
    });
    Listen(GameManager::endGameEvent, [this](GameType, EndGameType) { StopAllRoutines(); });
}

void SpawnManager::OnStep() {
    const auto shown = [](const Roadblock* roadblock) { return roadblock->Enabled(); };
    // `Roadblock::Show` enables a roadblock and `Die` disables it, so the enabled ones are those
    // in play.
    roadblocksActive = static_cast<int>(std::ranges::count_if(PoolManager::i()->RoadblocksList(), shown));
    spawningTime += Time::Delta();
}

// The opponent counts only in multiplayer, and only when ahead of the player. Riders' own objects
// are compared, but the result comes from `ReferenceZ` and may be a ragdoll's place. Empty without
// a player.
std::optional<float> SpawnManager::LeadingZ() {
    const GameState& state = GameState::i();
    if (!state.Player) return std::nullopt;
    const bool trailing = GameManager::MultiplayerGame() && state.Opponent &&
                          state.Opponent->Owner().Position().z > state.Player->Owner().Position().z;
    return ReferenceZ(trailing ? *state.Opponent : *state.Player);
}

// Empty means that nothing may be placed now. Callers test it before `LeaderFront`, whose `at`
// throws for a lane outside the array.
std::optional<float> SpawnManager::PlacingFrom(int lane) const {
    return spawningObjects && !AwaitingMatch() && LaneExists(lane) ? LeadingZ() : std::nullopt;
}

// Starts at half the distance and reaches the whole in ten seconds: 200 gives 100 at first, 150
// after 5 seconds and 200 after 10.
float SpawnManager::RampedDistance(float full) const { return Lerp(full / 2, full, spawningTime / 10); }

float SpawnManager::LeaderFront(int lane) const {
    return leadingLeadSpawnables.at(static_cast<size_t>(lane)).GetFrontPosition().z;
}

void SpawnManager::SetLaneLeader(int lane, const LeadSpawnable& leader) {
    leadingLeadSpawnables.at(static_cast<size_t>(lane)) = leader;
}

void SpawnManager::SpawnCar(Car* car, int laneNumber, float laneOffset, float secondsUntilSignal,
                            float secondsUntilLaneChange) {
    const std::optional<float> from = PlacingFrom(laneNumber);
    if (!car || !from) return;
    const float z = *from + RampedDistance(createCarDistance), front = z + car->length / 2;
    if (front < LeaderFront(laneNumber) || LaneTaken(laneNumber, z, car->length) || AnythingNear(0, z)) return;
    // The leader of the lane it could move into reaches beyond this car's front, so changing lanes
    // might bring them together. The car is still shown, but keeps its lane.
    if (secondsUntilLaneChange > 0 && front < LeaderFront(laneNumber == 1 ? 2 : 1)) {
        secondsUntilSignal = secondsUntilLaneChange = kKeepsLane;
    }
    car->Show({0, Highway::RoadHeight(), z}, laneNumber, laneOffset, secondsUntilSignal, secondsUntilLaneChange);
    SetLaneLeader(laneNumber, {.car = car});
}

void SpawnManager::SpawnHazard(Hazard* hazard, int laneNumber) {
    const std::optional<float> from = PlacingFrom(laneNumber);
    if (!hazard || !from) return;
    const float x = LaneNumberToPosition(laneNumber), z = *from + RampedDistance(createHazardDistance);
    // The leader's front may reach up to 3 past z: for z = 300, a front at 302 is accepted and one
    // at 304 refused.
    if (LeaderFront(laneNumber) > z + 3 || LaneTaken(laneNumber, z, hazard->length) || AnythingNear(x, z)) return;
    hazard->Show({x, Highway::RoadHeight(), z}, laneNumber);
    SetLaneLeader(laneNumber, {.hazard = hazard});
}

void SpawnManager::SpawnRoadblock(Roadblock* roadblock, int laneNumber) {
    const std::optional<float> from = PlacingFrom(laneNumber);
    if (!roadblock || !from) return;
    // Not ramped, so a roadblock keeps its full distance even at the start of a run.
    const float z = *from + createCarDistance;
    if (LeaderFront(laneNumber) > z + 3) return;
    roadblock->Show({0, 0, z});
    SetLaneLeader(laneNumber, {.roadblock = roadblock});
    if (!roadblockClips.empty()) AudioManager::i()->PlayClip(Random().Pick(roadblockClips));
}

void SpawnManager::SpawnPowerUp(PowerUp* pu, float x) {
    const int lane = GetLaneForPosition(x);
    const std::optional<float> from = PlacingFrom(lane);
    if (!pu || !from) return;
    const float z = *from + createHazardDistance;
    // A power-up does not become the lane's leader, so `LeaderFront` takes no account of it for
    // later objects.
    if (!LaneTaken(lane, z, 8) && !AnythingNear(x, z, 12)) pu->OnSpawn({x, 0, z});
}

Car* SpawnManager::SpawnCar(Car* car, int laneNumber, float laneOffset, float secondsUntilSignal,
                            float secondsUntilLaneChange, float playerZOffset) {
    // The leader changes only if the car was really shown, but the caller gets the car back either
    // way.
    if (ShowCarAhead(car, laneNumber, laneOffset, secondsUntilSignal, secondsUntilLaneChange, playerZOffset)) {
        SetLaneLeader(laneNumber, {.car = car});
    }
    return car;
}

// Goes round `PlacingFrom`, so it works with spawning switched off or before a match is active.
// Lane leaders and claimed road are not consulted; only a nearby physics body refuses the place.
bool SpawnManager::ShowCarAhead(Car* car, int laneNumber, float laneOffset, float secondsUntilSignal,
                                float secondsUntilLaneChange, float playerZOffset) const {
    const std::optional<float> from = LeadingZ();
    if (!car || !from || !LaneExists(laneNumber)) return false;
    const Vec3 origin{0, Highway::RoadHeight(), *from + playerZOffset};
    if (AnythingNear(0, origin.z)) return false;
    car->Show(origin, laneNumber, laneOffset, secondsUntilSignal, secondsUntilLaneChange);
    return true;
}

void SpawnManager::SpawnObjectAt(int type, int index, int laneNumber, float laneOffset, float secondsUntilSignal,
                                 float secondsUntilLaneChange, Vec3 pos) {
    if (AwaitingMatch() || !LaneExists(laneNumber)) return;
    // `type` decides, not the lookup: an index that finds a car still goes on to the hazards when
    // `type` is not `kCar`. The position is used as given, with no test for room.
    if (Car* car = PoolManager::i()->GetCarWithIndex(index); car && type == kCar) {
        car->Show(pos, laneNumber, laneOffset, secondsUntilSignal, secondsUntilLaneChange);
        SetLaneLeader(laneNumber, {.car = car});
    } else if (Hazard* hazard = PoolManager::i()->GetHazardWithIndex(index); hazard && type == kHazard) {
        hazard->Show(pos, laneNumber);
        SetLaneLeader(laneNumber, {.hazard = hazard});
    }
}

// Gives -100 when none lies at or beyond `zPos`; real distances are never negative, so the two
// can't be confused. From 500, roadblocks at 450, 620 and 700 give 120.
float SpawnManager::DistanceToNextRoadblock(float zPos) const {
    constexpr float kNone = -100;
    float nearest = kNone;
    if (roadblocksActive == 0) return nearest;
    for (const Roadblock* roadblock : PoolManager::i()->RoadblocksList()) {
        const float distance = roadblock->Owner().Position().z - zPos;
        if (distance >= 0 && (nearest == kNone || distance < nearest)) nearest = distance;
    }
    return nearest;
}

}  // namespace velo
