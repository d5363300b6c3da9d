/*
 * Adds the managers that run the traffic to a scene and fills them with content: vehicles, road
 * prefabs, power-ups, density curves and sounds. It models nothing itself.
 */
#include "content/traffic/Traffic.h"

#include "content/traffic/Obstacles.h"
#include "content/traffic/PowerUps.h"
#include "content/traffic/Vehicles.h"
#include "engine/scene/Scene.h"
#include "game/world/PoolManager.h"
#include "game/world/PowerUpManager.h"
#include "game/world/PvPSpawnManager.h"
#include "game/world/SpawnManager.h"

namespace velo {

void AddTraffic(Scene& scene) {
    scene.AddWith<CarManager>("Car Manager").cars = VehicleCatalogue();

    auto& pools = scene.AddWith<PoolManager>("Pool Manager");
    pools.hazardPrefabs = HazardPrefabs();
    pools.policePrefabs = PolicePrefabs();
    pools.roadblockPrefabs = RoadblockPrefabs();
    pools.jumpPrefab = JumpPrefab();

    SetUpPowerUps(scene.AddWith<PowerUpManager>("Power Up Manager"));

    auto& spawner = scene.AddWith<SpawnManager>("Spawn Manager");
    // Busy from the start, while the gaps are still long; after that a breather and a rush in each cycle.
    spawner.trafficSpawnDensityCurve = {{0, 0}, {0.45f, 0.1f}, {0.65f, 1}, {0.85f, 1}, {1, 0}};
    spawner.roadblockClips = AudioClip::AllNamed("traffic/roadblock");

    auto& course = scene.AddWith<PvPSpawnManager>("PvP Spawn Manager");
    // The keys run to 3200 here, not to 1 as in the curve above, and do not drop below 0.5: they
    // peak with 0.9 at 900 and 1 at 2400.
    course.trafficSpawnDensityCurve = {{0, 0.5f}, {900, 0.9f}, {1600, 0.5f}, {2400, 1}, {3200, 0.5f}};
}

}  // namespace velo
