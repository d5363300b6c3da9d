/*
 * Shows an event on the map overlay, then hides it, checking after each the motorcycles in the
 * world and which panels are visible. The fixture starts the game and keys the event; game time
 * runs before each round of checks.
 */
#include "engine/scene/World.h"
#include "game/map/EventMapUI.h"
#include "game/map/MapOverlayScene.h"
#include "game/map/PlayerChallengeMapUI.h"
#include "game/scoring/EventInfo.h"
#include "game/screens/EndGameMotorcycle.h"
#include "game/ui/RewardGroup.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class EventPanel : public GameFixture {
protected:
    void SetUp() override {
        Start("Event Panel");
        event.key = "Test";
    }
    static size_t Motorcycles() { return World::Current().FindAll<EndGameMotorcycle>().size(); }

    EventInfo event;
};

TEST_F(EventPanel, ShowingPutsThreeMotorcyclesUpAndHidingTakesThemAndBothPanelsDown) {
    MapOverlayScene& overlay = *MapOverlayScene::i();
    overlay.ShowEvent(event, StoreItemContainer(CurrencyType::GasCaps, 40));
    // Shown twice with the same arguments: the count below must still be 3, not 6, so a repeat may
    // not leave a second set standing.
    overlay.ShowEvent(event, StoreItemContainer(CurrencyType::GasCaps, 40));
    RunFor(0.2f);
    EXPECT_EQ(Motorcycles(), 3u);
    EXPECT_TRUE(overlay.Visible());
    EXPECT_TRUE(EventMapUI::i()->Visible());
    EXPECT_TRUE(EventMapUI::i()->rewardGroup->IsVisible());
    EXPECT_TRUE(overlay.eventGO->ActiveSelf());

    overlay.Hide(true);
    RunFor(0.1f);
    EXPECT_EQ(Motorcycles(), 0u);
    EXPECT_FALSE(overlay.Visible());
    EXPECT_FALSE(EventMapUI::i()->Visible());
    EXPECT_FALSE(EventMapUI::i()->rewardGroup->IsVisible());
    // Not checked while the event was up: hiding must leave this panel down as well.
    EXPECT_FALSE(PlayerChallengeMapUI::i()->Visible());
    EXPECT_FALSE(overlay.eventGO->ActiveSelf());
}

}  // namespace
}  // namespace velo
