#include "content/tools/MapScenes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/map/WorldMapScene.h"
#include "content/player/Riders.h"
#include "content/presentation/CameraRig.h"
#include "content/riders/RiderModels.h"
#include "content/store/Store.h"
#include "content/tools/ToolPanel.h"
#include "content/ui/Interface.h"
#include "engine/ui/Label.h"
#include "game/map/WorldMap.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/tools/MapWorkshop.h"

namespace velo {
namespace {

/// What the map needs about it, as in the title scene.
Object& AddMapSurroundings(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddRiders(scene);
    AddRagdollManagers(scene);
    AddCameraRig(scene);
    Object& panel = AddInterface(scene);
    AddBackButton(scene);
    AddStore(scene, panel);
    AddWorldMap(scene);
    return panel;
}

std::string HeldPaths() {
    const auto paths = PlayerDataManager::i()->GetUsedChallengePaths(true, false);
    return paths.empty() ? "No paths held" : fmt::format("Paths held: {}", fmt::join(paths, ", "));
}

void BuildMapWorkshop(Scene& scene) {
    AddMapSurroundings(scene);
    const Ref<MapWorkshop> workshop = scene.Add("Map Workshop").Add<MapWorkshop>();
    const ToolPanel panel = AddToolPanel(scene, "MAP WORKSHOP", 3);
    panel.status.SetText("The save's challenges are brought up to date");
    const Ref<Label> status = panel.status;
    AddTool(panel, "NEW PATHS", [=] {
        workshop->resetChallenges = true;
        workshop->Refresh();
        status->SetText(HeldPaths());
    });
    AddTool(panel, "REFRESH", [=] {
        workshop->resetChallenges = false;
        workshop->Refresh();
        status->SetText(HeldPaths());
    });
    AddTool(panel, "PATHS", [=] { status->SetText(HeldPaths()); });
}

void BuildMapTester(Scene& scene) {
    AddMapSurroundings(scene);
    scene.Add("Map Tester").Add<WorldMapTester>();
}

}  // namespace

void RegisterMapScenes() {
    RegisterScene("Map Workshop", BuildMapWorkshop);
    RegisterScene("Map Tester", BuildMapTester);
}

}  // namespace velo
