/*
 * Loads a ladder of levels from text and names the one that the current points have reached.
 */
#include "game/scoring/LevelManager.h"

#include "engine/core/Strings.h"
#include "game/frame/Utilityx.h"
#include "game/persistence/PlayerPrefsx.h"
#include "platform/system/Log.h"

namespace velo {

void LevelManager::OnCreate() {
    currentLevel_ = PlayerPrefsx::GetInt("CurrentLevel");
    currentPoints_ = PlayerPrefsx::GetInt("CurrentPoints");
}

void LevelManager::ParseLevels(std::string_view data) {
    levels_.clear();
    for (const std::string& line : Split(data, '\n')) {
        const std::vector<std::string> parts = Split(line, ',');
        // Skips the heading and lines that are blank or too short. "3,Racer,500" gives the level
        // "Racer" at 500 points; the number itself is not kept.
        if (parts.size() <= 2 || parts[0].empty() || parts[0] == "Num") continue;
        levels_.push_back({Utilityx::ParseInt(parts[2]), parts[1]});
    }
    Log::Info("Loaded levels: {}", levels_.size());
}

std::string LevelManager::CurrentLevelName() const {
    if (levels_.empty()) return {};
    const Level* reached = &levels_.front();
    for (const Level& level : levels_) {
        // Strict, so 500 points do not yet pass a level at 500, but 501 do. The last match wins,
        // so the lines must be in ascending order of points.
        if (level.minPoints < currentPoints_) reached = &level;
    }
    return reached->name;
}

}  // namespace velo
