/*
 * Shows the onboarding banner for a given state: Show sets the text, brings the matching pin into
 * view where there is one, and restarts the slide from below. The last step, ShowFullMap, also
 * starts FinishTutorialHelper, which completes the onboarding, refreshes the map and later hides
 * the banner.
 */
#include "game/map/WorldMapTutorialUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Vectorx.h"
#include "game/map/MapTutorialArrow.h"
#include "game/map/MapView.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapUI.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/services/GameAnalytics.h"
#include "game/store/CurrencyManager.h"

namespace velo {
namespace {

using State = TutorialState::State;

constexpr float kSlideDistance = 400, kSlideLength = 0.8f;

// These strings are reported to GameAnalytics, so renaming one changes what is recorded.
const char* NameOf(State s) {
    switch (s) {
        case State::BasicGameplay: return "BasicGameplay";
        case State::PlayerMatch: return "PlayerMatch";
        case State::RewardBox: return "RewardBox";
        case State::ShowFullMap: return "ShowFullMap";
        case State::Completed: return "Completed";
    }
    return "";
}

}  // namespace

void WorldMapTutorialUI::OnCreate() {
    // Read before any slide moves the banner, since SlideInHelper takes both its start and its end
    // from it.
    startPos_ = RectTransform::Of(Owner()).AnchoredPosition();
    Hide();
}

void WorldMapTutorialUI::Show(State s) {
    GameAnalytics::ShowMapTutorialSectionEvent(NameOf(s));
    Owner().SetChildrenActive(true);
    text->SetText(NameOf(s));
    visible_ = true;
    currentState_ = s;
    switch (s) {
        case State::ShowFullMap:
            text->SetText("Nice job! Explore the challenges, go for a high scores in Arcade and beat opponents!");
            // An earlier run is stopped first, or its pending Hide could cut the new showing
            // short.
            StopRoutine("FinishTutorialHelper");
            StartRoutine("FinishTutorialHelper", FinishTutorialHelper());
            break;
        case State::PlayerMatch:
            text->SetText(
                "You've been <size=60><color=white>challenged</color></size> by 21_Ravik! Try to get the higher "
                "score!");
            // A relaunch opens the map at its home, which may leave the rival's pin off the screen.
            MoveToPin(1, true);
            MapTutorialArrow::i()->ShowDelayed(1);
            break;
        case State::BasicGameplay:
            MoveToPin(0, true);
            // Owning at least one gas cap selects the greeting for a returning player; a balance
            // of zero selects the one for a newcomer.
            text->SetText(
                CurrencyManager::i()->GasCaps() > 0
                    ? "Welcome back! <size=60><color=white>Tap Riding Basics</color></size> see what's new!"
                    : "Welcome to Velostrand! <size=60><color=white>Tap Riding Basics</color></size> to begin!");
            MapTutorialArrow::i()->ShowDelayed(0);
            break;
        default: break;
    }
    StopRoutine("SlideInHelper");
    StartRoutine("SlideInHelper", SlideInHelper());
}

void WorldMapTutorialUI::Hide() {
    Owner().SetChildrenActive(false);
    visible_ = false;
}

void WorldMapTutorialUI::MoveToPin(size_t index, bool immediately) {
    const auto& pins = WorldMapUI::i()->GetMapPins();
    // The index is checked before the pin is read. With too few pins, or a pin without a map
    // point, the camera stays where it is.
    if (index < pins.size() && pins[index]->MapPoint())
        MapView::i()->MoveToPoint(pins[index]->MapPoint()->Position(), immediately);
}

Routine WorldMapTutorialUI::SlideInHelper() {
    RectTransform& banner = RectTransform::Of(Owner());
    const Vec3 offscreen{startPos_.x, startPos_.y - kSlideDistance, 0};
    // Moved away before the two-second wait, so the banner does not stand at its resting place
    // first. With a resting y of 100 it starts at -300.
    banner.SetAnchoredPosition(Vec2{offscreen});
    co_await Seconds(2);
    for (float timer = 0; timer < kSlideLength; timer += Time::Delta()) {
        banner.SetAnchoredPosition(Vec2{Vector3x::Berp(offscreen, Vec3{startPos_, 0}, timer / kSlideLength)});
        co_await NextFrame();
    }
    // The loop ends without drawing the full ratio of 1, so the exact resting place is set here.
    banner.SetAnchoredPosition(startPos_);
}

Routine WorldMapTutorialUI::FinishTutorialHelper() {
    // The state is set to Completed before the checks and map updates below, so whatever they read
    // from TutorialState is already the finished onboarding.
    TutorialState::i().SetSection(State::Completed);
    PlayerDataManager::i()->CheckForChallengeUpdates(false);
    PlayerDataManager::i()->CheckForChallengePathUpdates(false);
    WorldMapManager::i()->UpdateMap(true);
    // The whole career arrives now: the view frames the path being played and the Arcade pin, as an opening does.
    WorldMapUI::i()->FrameOnNextLayout();
    // Must follow the framing request, because this call starts the layout that reads it.
    WorldMapUI::i()->UpdateMap(true);
    // Counted from the same Show as the slide, which takes 2 + 0.8 seconds, so the text rests in
    // place for about 3.7 seconds.
    co_await Seconds(6.5f);
    Hide();
}

}  // namespace velo
