#include "content/tools/MapScenes.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/map/WorldMapScene.h"
#include "content/tools/MenuSurroundings.h"
#include "content/tools/ToolPanel.h"
#include "content/ui/Interface.h"
#include "engine/ui/Label.h"
#include "game/map/MapOverlayScene.h"
#include "game/map/WorldMap.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/scoring/EventInfoManager.h"
#include "game/store/RewardManager.h"
#include "game/store/StoreManager.h"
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

/// The opened map with a panel of tools under the stage in front of it, whose panels' back buttons close them.
ToolPanel AddStagePanel(Scene& scene, std::string_view title, std::string_view status) {
    BuildMapTester(scene);
    const ToolPanel panel = AddToolPanel(scene, title, 1, false, kMainCanvasOrder - 8);
    panel.status.SetText(status);
    return panel;
}

/// The map with the panel of a timed event in front of it, for each event of the catalogue in turn. Its ride button
/// rides the event, which the map holds as its selection.
void BuildEventPanel(Scene& scene) {
    const ToolPanel panel = AddStagePanel(scene, "EVENT PANEL", "The events of the catalogue, one a press");
    const Ref<Label> status = panel.status;
    auto next = std::make_shared<size_t>(0);
    AddTool(panel, "SHOW EVENT", [=] {
        EventInfoManager& catalogue = *EventInfoManager::i();
        if (!catalogue.LoadedLocal()) catalogue.LoadFromFile();
        const EventList& events = catalogue.GetEvents();
        if (events.empty()) return status->SetText("The events catalogue is empty");
        const std::shared_ptr<EventInfo> event = events[(*next)++ % events.size()];
        WorldMap::i()->ClearSelection();
        WorldMap::i()->selectedEvent = event;
        MapOverlayScene::i()->ShowEvent(*event, StoreItemContainer::FromRewardTable(event->lootTable));
        status->SetText(fmt::format("{}: \"{}\", paid from {}", event->key, event->title, event->lootTable));
    });
}

/// The map with the rival of the next versus race on the stage in front of it, with their panel. Its race button races
/// that rival, whom the map holds as its selection.
void BuildVersusPanel(Scene& scene) {
    const ToolPanel panel = AddStagePanel(scene, "VERSUS PANEL", "The rival of the next versus race");
    const Ref<Label> status = panel.status;
    AddTool(panel, "SHOW RIVAL", [=] {
        const std::shared_ptr<PlayerChallengeInfo> rival = PlayerChallengeInfoManager::i()->GetNextPlayerChallenge();
        if (!rival) return status->SetText("No rival is on offer yet");
        WorldMap::i()->ClearSelection();
        WorldMap::i()->selectedPlayerChallenge = rival;
        MapOverlayScene::i()->ShowPlayerChallenge(
            rival, StoreManager::i()->ItemForRewardTable(RewardManager::i()->GetPvPRewardTable()));
        status->SetText(fmt::format("{}: {} to beat", rival->playerName, rival->score));
    });
}

}  // namespace

void RegisterMapScenes() {
    RegisterScene("Event Panel", BuildEventPanel);
    RegisterScene("Versus Panel", BuildVersusPanel);
    RegisterScene("Map Workshop", BuildMapWorkshop);
    RegisterScene("Map Tester", BuildMapTester);
}

}  // namespace velo
