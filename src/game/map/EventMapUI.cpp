/*
 * Hands the panel and both buttons to MapOverlayScene and itself keeps only whether it is visible.
 */
#include "game/map/EventMapUI.h"

#include "game/map/MapOverlayScene.h"

namespace velo {

void EventMapUI::Show(const EventInfo& /*e*/, std::optional<StoreItemContainer> r) {
    MapOverlayScene::OpenPanel(Owner(), *rewardGroup, std::move(r));
    visible_ = true;
}

void EventMapUI::Hide() {
    // OnCreate calls this too. A null group is accepted here, whereas Show needs one.
    MapOverlayScene::ClosePanel(Owner(), rewardGroup.Get());
    visible_ = false;
}

void EventMapUI::PlayPressed() { MapOverlayScene::PlayPressed(); }

void EventMapUI::BackPressed() { MapOverlayScene::BackPressed(); }

}  // namespace velo
