/*
 * Shows an opponent's name and stars, then hides them after a delay.
 */
#include "game/replay/PlayerMatchStartUI.h"

#include "engine/ui/Label.h"
#include "game/ui/SkillGroup.h"

namespace velo {

void PlayerMatchStartUI::Show(const std::string& playerName, int playerStars) {
    Owner().SetChildrenActive(true);
    playerText->SetText(playerName);
    skill->SetStars(playerStars);
    // Without this, the wait of an earlier call would hide the new introduction too soon.
    StopRoutine("AutoHideHelper");
    StartRoutine("AutoHideHelper", AutoHideHelper());
}

Routine PlayerMatchStartUI::AutoHideHelper() {
    co_await Seconds(kShownSeconds);
    Hide();
}

}  // namespace velo
