#pragma once

#include <string>
#include <vector>

#include "game/frame/Script.h"
#include "game/world/RoadPrefab.h"

namespace velo {

class Player;

/// Free riding for developers, without the run's flow: hazards are strewn over a wide square around the start, the
/// rider meets a jump ramp every five seconds, and rises again two seconds after each crash. Escape starts it over.
class DrivingWorkshop : public Script {
public:
    bool spawnJumps = true;
    std::vector<RoadPrefab> hazardPrefabs;
    Template jumpPrefab;
    static constexpr int kHazardCount = 500;
    static constexpr float kHazardSpread = 2500;  ///< The hazards stand within this of the origin on x and on z.
    /// Parts put on over the chosen loadout; an empty key keeps the chosen one.
    std::string character, outfit, helmet, bike, paintJob, wheels, engine;
    Ref<Player> player;

    /// A rider with the chosen loadout, placed and entered in the game's record but given no input.
    static Player& SpawnRider(Vec3 position, Quat rotation, bool local);
    /// Crashes the rider.
    void Crash();
    /// Places a ramp 60 ahead of the rider.
    void SpawnJump();
    /// A rider that rides by itself, just ahead.
    void SpawnBot();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void SpawnCharacter();
    void SpawnHazards();
    Routine AutoSpawnJumps();
    Routine CrashHelper();
};

}  // namespace velo
