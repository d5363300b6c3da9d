#include "game/map/PlayerChallengeMapUI.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/map/MapOverlayScene.h"
#include "game/map/WorldMapTutorialUI.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/store/CurrencyUI.h"
#include "game/ui/BackButton.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/SkillGroup.h"

namespace velo {

void PlayerChallengeMapUI::Show(const PlayerChallengeInfo& challenge, std::optional<StoreItemContainer> r) {
    Owner().SetChildrenActive(true);
    if (WorldMapTutorialUI::Exists()) WorldMapTutorialUI::i()->Hide();
    playerNameText->SetText(challenge.playerName);
    if (scoreText) scoreText->SetText(FormatNumber(challenge.score));
    rewardGroup->SetInfo(std::move(r));
    rewardGroup->Show();
    skillGroup->SetStars(challenge.skillLevel);
    CurrencyUI::i()->Hide();
    BackButton::i()->Hide();
    visible_ = true;
}

void PlayerChallengeMapUI::Hide() {
    Owner().SetChildrenActive(false);
    if (rewardGroup) rewardGroup->Hide();
    visible_ = false;
}

void PlayerChallengeMapUI::PlayPressed() { MapOverlayScene::PlayPressed(); }

void PlayerChallengeMapUI::BackPressed() { MapOverlayScene::BackPressed(); }

}  // namespace velo
