#pragma once

#include <string>

#include "game/frame/SingletonScript.h"

namespace velo {

class Label;
class SkillGroup;

/// Introduces the opponent of a run against a ghost, for two seconds, while it rides in.
class PlayerMatchStartUI : public SingletonScript<PlayerMatchStartUI> {
public:
    static constexpr float kShownSeconds = 2;

    Ref<Label> playerText;
    Ref<SkillGroup> skill;

    /// `playerStars` 0 to 4.
    void Show(const std::string& playerName, int playerStars);
    void Hide() { Owner().SetChildrenActive(false); }

private:
    void OnCreate() override { Hide(); }

    Routine AutoHideHelper();
};

}  // namespace velo
