/*
 * Fills the panel of a versus opponent from a challenge and hands its opening, closing and buttons
 * to MapOverlayScene, keeping only the visible flag itself.
 */
#include "game/map/PlayerChallengeMapUI.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/map/MapOverlayScene.h"
#include "game/map/WorldMapTutorialUI.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/ui/SkillGroup.h"

namespace velo {

void PlayerChallengeMapUI::Show(const PlayerChallengeInfo& challenge, std::optional<StoreItemContainer> r) {
    MapOverlayScene::OpenPanel(Owner(), *rewardGroup, std::move(r));
    if (WorldMapTutorialUI::Exists()) WorldMapTutorialUI::i()->Hide();
    playerNameText->SetText(challenge.playerName);
    // The score label may be absent; the other references must be set before the panel is shown.
    if (scoreText) scoreText->SetText(FormatNumber(challenge.score));
    skillGroup->SetStars(challenge.skillLevel);
    visible_ = true;
}

// OnCreate calls this too, so it also runs on a panel that was never opened.
void PlayerChallengeMapUI::Hide() {
    MapOverlayScene::ClosePanel(Owner(), rewardGroup.Get());
    visible_ = false;
}

void PlayerChallengeMapUI::PlayPressed() { MapOverlayScene::PlayPressed(); }

void PlayerChallengeMapUI::BackPressed() { MapOverlayScene::BackPressed(); }

}  // namespace velo
