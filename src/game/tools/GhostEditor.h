#pragma once

#include <string>
#include <vector>

#include "game/frame/Script.h"
#include "game/tools/GhostLevelDefinitions.h"
#include "platform/system/Files.h"

namespace velo {

class Car;
class Hazard;
class Label;

/// Makes fixed courses with the game's own course generator: a random highway, traffic and hazards, saved as a level
/// without a rider, loaded back to look at, and ridden. Its operations are the designer's buttons.
class GhostEditor : public Script {
public:
    GhostLevelDefinitions levelDefinitions;
    Ref<Object> trafficStartTransform;  ///< Traffic and hazards begin at its z.
    Ref<Label> statusText;              ///< Optional: what stands on the road, and what the last operation did.
    std::vector<Ref<Car>> cars;
    std::vector<Ref<Hazard>> hazards;

    /// Beside the shipped levels where the program may write, else in the player's folder.
    static Path LevelPath();

    /// Removes the highway, the course and the pools.
    void Clear();
    void GenerateRandomHighway();
    void GenerateRandomTraffic();
    void GenerateRandomHazards();
    /// Removes the riders.
    void ClearPlayer();
    /// False, with a warning, when there is no road or the file cannot be written.
    bool SaveGhost();
    /// Shows the saved course. A missing or broken file changes nothing.
    bool LoadGhost();
    /// Rides the saved course as an event.
    void RideLevel();

private:
    void OnStart() override { Report("An empty road"); }

    static bool RoadStands();
    float TrafficStartZ() const;
    void Report(const std::string& news);

    std::string news_;
};

}  // namespace velo
