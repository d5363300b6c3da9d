#pragma once

#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

struct Level {
    int minPoints = 0;
    std::string name;
};

/// A ladder from points to named levels. Nothing in the game supplies a ladder or gives points.
class LevelManager : public SingletonScript<LevelManager> {
public:
    static inline Event<> completedLevelEvent;

    int CurrentPoints() const { return currentPoints_; }
    int CurrentLevel() const { return currentLevel_; }
    /// They are not stored.
    void AddPoints(int points) { currentPoints_ = SaturatingAdd(currentPoints_, points); }

    /// Lines of "number,name,points", after a heading that begins with "Num".
    void ParseLevels(std::string_view data);
    int MaxLevel() const { return static_cast<int>(levels_.size()); }
    /// Of the last level whose points have been passed, or else of the first.
    std::string CurrentLevelName() const;

private:
    void OnCreate() override;

    std::vector<Level> levels_;
    int currentPoints_ = 0;
    int currentLevel_ = 0;
};

}  // namespace velo
