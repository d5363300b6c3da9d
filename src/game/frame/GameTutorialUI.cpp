/*
 * Shows the tutorial's panels and moves the header. Show and the gradual forms of Hide and
 * HideHeader only raise flags; two endless routines, one for each direction, wait for those flags
 * and place the header frame by frame. Show restarts both routines, so an unfinished slide is
 * dropped when a new lesson begins. The slides run on unscaled time, so they do not depend on the
 * game's time scale. OnFrame separately colours the controls and warns a rider who brakes too
 * long.
 */
#include "game/frame/GameTutorialUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/TutorialDeviceTilt.h"
#include "game/rider/Player.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/DialogManager.h"

namespace velo {
namespace {

using enum TutorialSection;

/// A rider whose brake reserve is lower than this, and who still brakes, is told to let go.
constexpr float kLowBrakePower = 40;

constexpr Color kPressed{0.55f, 0.55f, 0.55f, 1};

}  // namespace

std::string_view GameTutorialUI::HeaderText(TutorialSection section) {
    // Indexed by the section's value, so the order has to follow TutorialSection. An entry left
    // out would give an empty header and no compile error. The 25 repeats
    // GameTutorial::kPointsToFinish and has to change with it.
    constexpr std::array<std::string_view, kTutorialSectionCount> kTexts{
        "TILT to steer",
        "TOUCH on the left to brake, but keep it short!",
        "TOUCH on the right to boost for bonus points!",
        "SLIDE your thumb to steer",
        "TOUCH to brake, but keep it short!",
        "TOUCH to boost for bonus points!",
        "Pass near objects to score, closer is better!",
        "Here comes traffic, score 25 points!",
        "Sweet! You're a fast learner!",
    };
    return kTexts[static_cast<int>(section)];
}

void GameTutorialUI::OnCreate() {
    // Read before anything moves the header, because PlaceHeader measures each position from here.
    startPos_ = upperRect->Owner().LocalPosition();
    Hide(true);
}

void GameTutorialUI::OnEnable() { Listen(GameManager::endGameEvent, &GameTutorialUI::endGameEvent); }

void GameTutorialUI::OnStart() { StartHeaderRoutines(); }

void GameTutorialUI::StartHeaderRoutines() {
    // Stopping both first keeps a half-finished slide from moving the header against the new one.
    StopRoutine("SlideInHeader");
    StopRoutine("SlideOutHeader");
    StartRoutine("SlideInHeader", SlideInHeader());
    StartRoutine("SlideOutHeader", SlideOutHeader());
}

void GameTutorialUI::Show(TutorialSection section) {
    visible_ = true;
    GameAnalytics::TutorialPlaySectionEvent(SectionName(section), GameManager::i()->GameTime());
    // The end of an earlier tutorial run in this scene stopped the header's routines.
    StartHeaderRoutines();
    // A slide-out still pending from the last lesson would take the new header away again.
    slideOutEffect_ = false;

    // Turns on all the children at once, so the warnings and the other sections' panels have to be
    // switched off after it, not before.
    Owner().SetChildrenActive(true);
    for (const Ref<Object>& text : speedUpText) text->SetActive(false);
    topText->SetText(HeaderText(section));
    if (section == TiltMovement) tutorialDeviceTilt->Show();
    for (const Ref<Object>& panel : screenTransforms) panel->SetActive(false);
    screenTransforms[static_cast<int>(section)]->SetActive(true);

    slideInEffect_ = true;
    tutorialSection_ = section;
    // Raises the header at once, so that it is not seen in its resting place before the slide
    // begins.
    PlaceHeader(1);
}

void GameTutorialUI::Hide(bool immediately) {
    if (!immediately) {
        // visible_ stays true until the slide has ended and SlideOutHeader calls Hide(true).
        slideOutEffect_ = slideOutEffectHideAll_ = true;
        return;
    }
    visible_ = false;
    Owner().SetChildrenActive(false);
}

void GameTutorialUI::HideHeader(bool immediately) {
    if (immediately) {
        upperRect->Owner().SetActive(false);
        return;
    }
    slideOutEffect_ = true;
    // Only the header leaves; the lesson's panel stays up.
    slideOutEffectHideAll_ = false;
}

// Takes 0 for the resting place and 1 for 300 units above it. With a header 120 high, the fade
// spans 60 units: at 0.1 it is 30 up and half transparent, and from 0.2 on it is gone. A header
// without height keeps its alpha.
void GameTutorialUI::PlaceHeader(float raised) {
    upperRect->Owner().SetLocalPosition(startPos_ + Vec3{0, kSlideHeight * raised, 0});
    // Gone once it has risen by half its height, where it would begin to come over the top row.
    const float fadeHeight = upperRect->Size().y / 2;
    if (upperGroup && fadeHeight > 0) upperGroup->SetAlpha(Clamp01(1 - kSlideHeight * raised / fadeHeight));
}

Routine GameTutorialUI::SlideInHeader() {
    for (;;) {
        while (!slideInEffect_) co_await NextFrame();
        for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += Time::UnscaledDelta()) {
            // The curve is subtracted from 1, so as it climbs from 0 to 1 the header comes down.
            PlaceHeader(1 - DialogManager::i()->slideInCurve.Evaluate(elapsed / kSlideSeconds));
            co_await NextFrame();
        }
        // The loop stops short of the curve's end, so the exact resting place is set here.
        PlaceHeader(0);
        slideInEffect_ = false;
    }
}

Routine GameTutorialUI::SlideOutHeader() {
    for (;;) {
        while (!slideOutEffect_) co_await NextFrame();
        for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += Time::UnscaledDelta()) {
            PlaceHeader(DialogManager::i()->slideInCurve.Evaluate(elapsed / kSlideSeconds));
            co_await NextFrame();
        }
        PlaceHeader(1);
        upperRect->Owner().SetActive(false);
        // Read only when the slide is over, so a request to hide everything that arrives while
        // just the header is leaving is still met.
        if (slideOutEffectHideAll_) Hide(true);
        slideOutEffect_ = false;
    }
}

void GameTutorialUI::endGameEvent(GameType, EndGameType) { StartRoutine("HideAfterEndHelper", HideAfterEndHelper()); }

Routine GameTutorialUI::HideAfterEndHelper() {
    // Leaves the last panel up for a moment after the run has ended.
    co_await Seconds(2);
    // Both routines would otherwise wait on and could still move the hidden header.
    StopRoutine("SlideInHeader");
    StopRoutine("SlideOutHeader");
    Hide(true);
}

void GameTutorialUI::OnFrame() {
    const Player* rider = GameState::i().Player;
    if (!visible_ || !rider) return;
    for (const Ref<CanvasImage>& image : brakeImages) image->color = rider->isBraking ? kPressed : kWhite;
    for (const Ref<CanvasImage>& image : boostImages) image->color = rider->isBoosting ? kPressed : kWhite;
    const bool braking = tutorialSection_ == TiltBraking || tutorialSection_ == TouchBraking;
    // In the two braking lessons a reserve of 39 brings the warning up and one of 40 does not.
    // Letting go of the brake removes it in the next frame's check, however low the reserve is.
    const bool warn = braking && rider->BrakePower() < kLowBrakePower && rider->isBraking;
    for (const Ref<Object>& text : speedUpText) text->SetActive(warn);
}

}  // namespace velo
