/*
 * Sets up a riding ground with no run around it: it builds the local rider, points the camera and
 * the input at it, strews hazards and, if asked, drops ramps from a looping routine. `player` is
 * the shared link: ramps and bots are placed by it, and the crash listener compares against it. A
 * crash of that rider starts a routine that shows the ragdoll, waits and respawns.
 */
#include "game/tools/DrivingWorkshop.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/CameraAnimations.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/PlayerSpawner.h"
#include "game/world/Bot.h"
#include "game/world/Hazard.h"

namespace velo {
namespace {

constexpr float kJumpDistance = 60;

/// Straight down, from 3 above: the road under that point, or the origin.
Vec3 RaycastDown(Vec3 origin) {
    // Only the road layer counts, so the ray passes through whatever stands on other layers.
    const auto hit = PhysicsSystem::Current().Raycast({origin + Vec3{0, 3, 0}, Vec3{0, -1, 0}},
                                                      PhysicsSystem::kUnlimited, MaskOf(PhysicsManager::Road));
    return hit ? hit->point : Vec3{};
}

}  // namespace

Player& DrivingWorkshop::SpawnRider(Vec3 position, Quat rotation, bool local) {
    const CharacterManager& loadout = *CharacterManager::i();
    auto& rider = Instantiate<Player>(loadout.CharacterPrefab(), position, rotation);
    rider.PlayerSpawner()->Spawn(loadout.GetSelectedCharacter(true), loadout.GetSelectedMotorcycle(true));
    rider.SetControlScheme(MotorcycleControlScheme::AccelerateAndBrake);
    rider.SetPlayerControlled(local);
    rider.SpawnRagdoll();
    // Entered last, so that the game's record gets a rider who already has parts, a control scheme
    // and a ragdoll.
    GameState::i().AddPlayer(rider, local);
    return rider;
}

void DrivingWorkshop::OnEnable() {
    Listen(Player::motorcycleCrashedEvent, [this](Player& rider, int) {
        // The event tells of any rider's crash, and a bot's must neither move the camera nor
        // respawn the player.
        if (&rider == player.Get()) StartRoutine(CrashHelper());
    });
}

void DrivingWorkshop::OnStart() {
    // Comes first, since the camera and the input component below both need the `player` that it
    // sets.
    SpawnCharacter();
    GameState::i().GameActive = true;
    GameCamera& camera = *GameCamera::i();
    camera.SetPlayer(player);
    camera.SetMotorcycleView();
    CameraAnimations::i()->SetTestValues();
    player->AddComponent<PlayerInput>().SetAcceptsInput(true);
    SpawnHazards();
    if (spawnJumps) StartRoutine(AutoSpawnJumps());
}

void DrivingWorkshop::OnFrame() {
    if (Input::KeyHeld(Key::Escape)) World::Current().LoadScene(World::Current().SceneName());
}

void DrivingWorkshop::SpawnCharacter() {
    // A second call replaces the rider; the new one starts at this object's place, not where the
    // old one was.
    if (player) player->Owner().Destroy();
    Player& rider = SpawnRider(Owner().Position(), Owner().Rotation(), true);
    // An empty key would leave the rider without that part, and some parts it cannot ride without.
    PlayerSpawner& parts = *rider.PlayerSpawner();
    const std::pair<const std::string&, StoreItemType> keys[] = {
        {bike, StoreItemType::Motorcycle}, {paintJob, StoreItemType::PaintJob},   {engine, StoreItemType::Engine},
        {wheels, StoreItemType::Wheels},   {character, StoreItemType::Character}, {outfit, StoreItemType::Outfit},
        {helmet, StoreItemType::Helmet},
    };
    // With only `bike` and `helmet` filled in, two calls are made, the bike first, and the other
    // five keys are passed over.
    for (const auto& [key, type] : keys) {
        if (!key.empty()) parts.SpawnItem(key, type);
    }
    player = rider;
}

void DrivingWorkshop::SpawnHazards() {
    if (hazardPrefabs.empty()) return;
    for (int i = 0; i < kHazardCount; ++i) {
        Hazard& hazard = Instantiate<Hazard>(Random().Pick(hazardPrefabs));
        hazard.Setup();
        const float x = Random().Float(-kHazardSpread, kHazardSpread);
        hazard.Show({x, 1, Random().Float(-kHazardSpread, kHazardSpread)}, -1);
    }
}

void DrivingWorkshop::Crash() {
    if (Player* rider = GameState::i().Player) rider->Crash(nullptr, -1);
}

void DrivingWorkshop::SpawnJump() {
    if (!player || !jumpPrefab) return;
    const Object& rider = player->Owner();
    // Riders face -z, so ahead is along their back.
    const Vec3 ahead = rider.Position() + rider.Forward() * -kJumpDistance;
    // The ray starts 3 above height 0, whatever the rider's own height, so a jump in progress does
    // not matter. Only x and z of the hit are used below.
    const Vec3 ground = RaycastDown({ahead.x, 0, ahead.z});
    Object& jump = Instantiate(jumpPrefab);
    jump.SetPosition({ground.x, 0, ground.z});
    // The ramp keeps its own pitch, loses any roll and turns against the rider's heading: a rider
    // at yaw 30 gets a ramp at yaw 210.
    jump.SetWorldEuler({jump.LocalEuler().x, 0, rider.WorldEuler().y + 180});
    jump.SetActive(true);
}

void DrivingWorkshop::SpawnBot() {
    if (!player) return;
    const Object& rider = player->Owner();
    Player& bot = SpawnRider(rider.Position() + Vec3{Random().Float(-6, 6), 0, 12}, rider.Rotation(), false);
    // Its own speed is in its hands, as a player's is, though it is not the local rider.
    bot.SetPlayerControlled(true);
    // Starts at the player's present speed, so that the two do not drift apart at once.
    bot.SetSpeed(player->Speed());
    bot.Owner().Add<Bot>();
}

Routine DrivingWorkshop::AutoSpawnJumps() {
    // The first ramp comes after two seconds and the next ones five seconds apart. The loop has no
    // end of its own; a turn without a rider or a ramp template places nothing.
    co_await Seconds(2);
    for (;;) {
        SpawnJump();
        co_await Seconds(5);
    }
}

Routine DrivingWorkshop::CrashHelper() {
    GameCamera& camera = *GameCamera::i();
    camera.SetUpdateFixed(true);
    camera.TransitionView(CameraViewType::Ragdoll, 0.2f);
    while (camera.IsTransitioning()) co_await NextFrame();
    camera.SetUpdateFixed(false);
    // Counted from the end of the camera's move, not from the crash.
    co_await Seconds(2);
    camera.SetMotorcycleView();
    // Looked up afresh after the waits, as the rider who crashed may be gone by then.
    if (Player* rider = GameState::i().Player) rider->Respawn();
}

}  // namespace velo
