#include "content/tools/DrivingScenes.h"

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/player/Riders.h"
#include "content/presentation/CameraRig.h"
#include "content/riders/RiderModels.h"
#include "content/tools/ToolPanel.h"
#include "content/traffic/Obstacles.h"
#include "content/traffic/Traffic.h"
#include "engine/ui/Label.h"
#include "game/tools/DrivingWorkshop.h"
#include "game/world/HighwayManager.h"

namespace velo {
namespace {

/// Lays the road on the first frame, and keeps laying it ahead of the rider.
class EndlessRoad : public Script {
    int Order() const override { return -10; }
    void OnStart() override {
        HighwayManager::i()->CreateHighway(HighwaySpawnMode::Continuous);
        HighwayManager::i()->StartSpawningHighways();
    }
};

void BuildDrivingWorkshop(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddTraffic(scene);
    AddRagdollManagers(scene);
    AddRiders(scene);
    AddCameraRig(scene);
    scene.AddWith<EndlessRoad>("Road");

    auto& workshop = scene.AddWith<DrivingWorkshop>("Driving Workshop");
    workshop.Owner().SetPosition({0, 0, 80});
    workshop.Owner().SetLocalEuler({0, 180, 0});
    workshop.hazardPrefabs = HazardPrefabs();
    workshop.jumpPrefab = JumpPrefab();

    const ToolPanel panel = AddToolPanel(scene, "DRIVING", 3);
    panel.status.SetText("Escape starts over");
    const Ref<DrivingWorkshop> tool = workshop;
    AddTool(panel, "CRASH", [tool] { tool->Crash(); });
    AddTool(panel, "JUMP", [tool] { tool->SpawnJump(); });
    AddTool(panel, "BOT", [tool] { tool->SpawnBot(); });
}

}  // namespace

void RegisterDrivingScenes() { RegisterScene("Driving Workshop", BuildDrivingWorkshop); }

}  // namespace velo
