#include "game/map/EventMapUI.h"

#include "game/map/MapOverlayScene.h"
#include "game/store/CurrencyUI.h"
#include "game/ui/BackButton.h"
#include "game/ui/RewardGroup.h"

namespace velo {

void EventMapUI::Show(const EventInfo& /*e*/, std::optional<StoreItemContainer> r) {
    Owner().SetChildrenActive(true);
    rewardGroup->SetInfo(std::move(r));
    rewardGroup->Show();
    CurrencyUI::i()->Hide();
    BackButton::i()->Hide();
    visible_ = true;
}

void EventMapUI::Hide() {
    Owner().SetChildrenActive(false);
    if (rewardGroup) rewardGroup->Hide();
    visible_ = false;
}

void EventMapUI::PlayPressed() { MapOverlayScene::PlayPressed(); }

void EventMapUI::BackPressed() { MapOverlayScene::BackPressed(); }

}  // namespace velo
