/*
 * Checks the shipped ghosts against their list: the score listed for each has to match the points
 * at the end of its recording, and every level has to beat the one below. The recordings are
 * unpacked and loaded one at a time, and their scores are gathered by skill level for the
 * comparison.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "game/replay/SavedLevel.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using ShippedServerGhosts = PlayerDataFixture;

/// The points at the end of a packed ghost's recording.
int RecordedPoints(const Path& archive) {
    const Path file = Folders::Data() / "PlayerMatch.zkr";
    SavedLevel ghost;
    // A failure gives -1, which then shows up as a mismatch with the listed score.
    if (!ZipArchiveExtensions::ExtractOnly(archive, file) || !ghost.LoadFromFile(file)) return -1;
    const auto& steps = ghost.GetSnapshots().snapshots;
    // With 500 snapshots and a length of 480, the points come from snapshot 479. A negative length
    // is raised to 0 before the cast, which would otherwise turn it into a huge number.
    const size_t length = std::min(steps.size(), static_cast<size_t>(std::max(ghost.RecordingLength(), 0)));
    return length > 0 ? steps[length - 1].points : -1;
}

// The stars beside an opponent's name choose and tell how hard it is to beat.
TEST_F(ShippedServerGhosts, EachSkillLevelsGhostsScoreMoreThanEveryGhostOfTheLevelBelow) {
    const Path folder = Folders::Assets() / "Server Ghosts";
    const Json list = ParseJson(ReadFile(folder / "Ghosts.json").value_or(""));
    ASSERT_TRUE(list.is_object() && list["ghosts"].is_array());
    std::map<int, std::vector<int>> scores;
    for (const Json& ghost : list["ghosts"]) {
        const int score = ghost["score"].get<int>();
        EXPECT_EQ(RecordedPoints(folder / ghost["file"].get<std::string>()), score) << ghost["playerName"];
        scores[ghost["skillLevel"].get<int>()].push_back(score);
    }
    ASSERT_EQ(scores.size(), 5u);
    for (const auto& [level, those] : scores) {
        EXPECT_EQ(those.size(), 2u) << level;
        // Level 0 has none below it.
        if (level == 0) continue;
        const std::vector<int>& below = scores.at(level - 1);
        EXPECT_GT(std::ranges::min(those), std::ranges::max(below)) << "level " << level;
    }
}

}  // namespace
}  // namespace velo
