#include "content/tools/MapScenes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/map/WorldMapScene.h"
#include "content/tools/MenuSurroundings.h"
#include "content/tools/ToolPanel.h"
#include "engine/ui/Label.h"
#include "game/map/WorldMap.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/tools/MapWorkshop.h"

namespace velo {
namespace {

std::string HeldPaths() {
    const auto paths = PlayerDataManager::i()->GetUsedChallengePaths(true, false);
    return paths.empty() ? "No paths held" : fmt::format("Paths held: {}", fmt::join(paths, ", "));
}

void BuildMapWorkshop(Scene& scene) {
    AddMenuSurroundings(scene);
    AddWorldMap(scene);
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
    AddMenuSurroundings(scene);
    AddWorldMap(scene);
    scene.Add("Map Tester").Add<WorldMapTester>();
}

}  // namespace

void RegisterMapScenes() {
    RegisterScene("Map Workshop", BuildMapWorkshop);
    RegisterScene("Map Tester", BuildMapTester);
}

}  // namespace velo
