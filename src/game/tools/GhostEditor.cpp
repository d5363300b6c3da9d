/*
 * Builds a course in the scene through the game's highway, spawn and pool managers, and turns it
 * into a level file and back. The road comes first: traffic, hazards and saving are refused while
 * none stands. Saving reads the managers' state and not the `cars` and `hazards` lists, while
 * loading clears the scene and lays the saved sections in their order. Outcomes are told through
 * `Report`, which also renews the counts on the label.
 */
#include "game/tools/GhostEditor.h"

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/frame/GameSetup.h"
#include "game/replay/SavedLevel.h"
#include "game/replay/SavedLevelManager.h"
#include "game/rider/PlayerManager.h"
#include "game/world/Car.h"
#include "game/world/Hazard.h"
#include "game/world/HighwayManager.h"
#include "game/world/PoolManager.h"
#include "game/world/PvPSpawnManager.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo {

Path GhostEditor::LevelPath() {
    // Decided at each call, so saving, loading and riding agree on one file as long as the right
    // to write in the folder does not change.
    const Path& folder = CanWriteIn(Folders::Assets()) ? Folders::Assets() : Folders::Data();
    return folder / "GhostExport.zkr";
}

void GhostEditor::Clear() {
    HighwayManager::i()->Clear();
    PvPSpawnManager::i()->Clear();
    PoolManager::i()->Clear();
    // The lists go too, since what they refer to belonged to the course just cleared.
    cars.clear();
    hazards.clear();
    Report("Cleared the road");
}

void GhostEditor::GenerateRandomHighway() {
    Clear();
    HighwayManager& highways = *HighwayManager::i();
    // The level names this highway, so its sections must be this highway's.
    highways.SetHighway(levelDefinitions.highwayNum);
    highways.CreateHighway(HighwaySpawnMode::Continuous);
    // `CreateHighway` has laid the first section already, so the count starts at 1: a
    // `segmentCount` of 12 adds 11 more, and a count of 1 or less adds none.
    for (int i = 1; i < levelDefinitions.segmentCount; ++i) highways.ForceSpawnSegment("");
    // The course shows pooled cars and hazards, of the kinds that this highway has.
    PoolManager::i()->FillPools(FillType::Updated, false, *highways.Highway());
    Report("Laid a random highway");
}

void GhostEditor::GenerateRandomTraffic() {
    // A highway cleared earlier in the same frame does not count as a road.
    if (!RoadStands()) return Report("Lay a highway first");
    PvPSpawnManager& course = *PvPSpawnManager::i();
    course.GenerateTraffic(TrafficStartZ(), 0);
    for (Car* car : course.GetCars()) cars.emplace_back(car);
    Report("Added random traffic");
}

void GhostEditor::GenerateRandomHazards() {
    if (!RoadStands()) return Report("Lay a highway first");
    PvPSpawnManager& course = *PvPSpawnManager::i();
    course.GenerateHazards(TrafficStartZ(), 0);
    for (Hazard* hazard : course.GetHazards()) hazards.emplace_back(hazard);
    Report("Added random hazards");
}

void GhostEditor::ClearPlayer() {
    PlayerManager::i()->Clear();
    Report("Removed the riders");
}

bool GhostEditor::SaveGhost() {
    const std::vector<std::string> names =
        RoadStands() ? HighwayManager::i()->Highway()->GetVisibleSegmentNames() : std::vector<std::string>{};
    // `SaveFirstSection` needs a first name, and `front` on an empty list is undefined, so the
    // save stops here.
    if (names.empty()) {
        Report("There is no road to save");
        return false;
    }
    SavedLevel level(true, LevelType::WorldOnly);
    // The order matters: `LoadGhost` lets the highway lay section 0 and forces the others from
    // index 1 on.
    level.SaveFirstSection(levelDefinitions.highwayNum, names.front());
    for (size_t i = 1; i < names.size(); ++i) level.SaveSection(names[i]);
    const PvPSpawnManager& course = *PvPSpawnManager::i();
    // Taken from the simulated course, not from the objects seen on the road.
    for (const SimulatedCar& car : course.GetSimulatedCars()) level.SaveCar(car.GetSerCar());
    for (const SimulatedHazard& hazard : course.GetSimulatedHazards()) level.SaveHazard(hazard.GetSerHazard());

    const Path path = LevelPath();
    if (!level.SaveToFile(path, -1)) {
        Report("Could not save the level");
        return false;
    }
    Log::Info("Saved ghost to {}", path.string());
    Report(fmt::format("Saved to {}", path.filename().string()));
    return true;
}

bool GhostEditor::LoadGhost() {
    const Path path = LevelPath();
    Log::Info("Loading ghost saved from {}", path.string());
    // Read first, so that a file that is missing or is no level leaves the scene as it was.
    auto level = std::make_shared<SavedLevel>(false, LevelType::WorldOnly);
    if (!level->LoadFromFile(path)) {
        // Both a missing and an unreadable file fail the load; whether the file exists tells them
        // apart for the message.
        Report(FileExists(path) ? "That file is no playable level" : "No level has been saved");
        return false;
    }
    // From here on the old course is gone, and no later step returns to it.
    Clear();
    HighwayManager& highways = *HighwayManager::i();
    highways.SetHighway(level->GetHighway()->highwayNum);
    // The highway lays its first section itself, and that is the one that was saved first.
    highways.CreateHighway(HighwaySpawnMode::FromLevel);
    const std::vector<std::string>& names = level->GetHighway()->segmentNames;
    for (size_t i = 1; i < names.size(); ++i) highways.ForceSpawnSegment(names[i]);

    // Handed over before the pools are filled and the course is shown, since neither of those
    // calls is given the level.
    SavedLevelManager::i()->SetGhost(level);
    PoolManager::i()->FillPools(FillType::FromReplay, false, *highways.Highway());
    PvPSpawnManager::i()->ShowAllCarsAndHazards();
    Report("Loaded the saved level");
    return true;
}

void GhostEditor::RideLevel() {
    const Path path = LevelPath();
    // The ride uses the file, so changes on the road since the last save are not in it.
    if (!FileExists(path)) return Report("No level has been saved");
    GameSetup& setup = GameSetup::i();
    // Cleared before the new type and path are set, so that goals of an earlier run do not come
    // along.
    setup.ClearGoals();
    setup.GameType = GameType::Event;
    setup.LevelFilePath = path.string();
    World::Current().LoadScene("Game");
}

bool GhostEditor::RoadStands() {
    // A cleared highway lingers until the end of the frame.
    const Highway* highway = HighwayManager::i()->Highway();
    return highway && !highway->Owner().Destroying();
}

float GhostEditor::TrafficStartZ() const { return trafficStartTransform ? trafficStartTransform->Position().z : 0; }

void GhostEditor::Report(const std::string& news) {
    // Kept even when there is no label to show it.
    news_ = news;
    if (!statusText) return;
    // The highway is asked for its sections only if it stands, so right after `Clear` the label
    // reads 0 sections although the old object may still exist.
    const size_t sections = RoadStands() ? HighwayManager::i()->Highway()->GetVisibleSegmentNames().size() : 0;
    const PvPSpawnManager& course = *PvPSpawnManager::i();
    statusText->SetText(fmt::format("{} sections, {} cars, {} hazards\n{}", sections, course.GetSimulatedCars().size(),
                                    course.GetSimulatedHazards().size(), news_));
}

}  // namespace velo
