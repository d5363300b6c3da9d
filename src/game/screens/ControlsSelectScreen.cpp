/*
 * Lets the player pick tilt or touch steering and confirm it. `Select` may be repeated and changes
 * just the screen; `DonePressed` passes the final choice to the tutorial, the settings and
 * analytics, then hides the screen.
 */
#include "game/screens/ControlsSelectScreen.h"

#include "game/frame/TutorialState.h"
#include "game/persistence/SettingsManager.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/UIManager.h"

namespace velo {

void ControlsSelectScreen::OnCreate() {
    arrowStartPos_ = arrowTrans->LocalPosition();
    Hide();
}

void ControlsSelectScreen::Show() {
    Owner().SetChildrenActive(true);
    arrowTrans->SetActive(false);
    doneButton->SetActive(false);
    // `currentSelection_` survives from an earlier showing, so the marks are cleared explicitly
    // and the done button waits for a new choice.
    MarkChoice(false);
    visible_ = true;
}

void ControlsSelectScreen::Hide() {
    Owner().SetChildrenActive(false);
    visible_ = false;
}

void ControlsSelectScreen::Select(int selection) {
    currentSelection_ = selection;
    doneButton->SetActive(true);
    arrowTrans->SetActive(true);
    MarkChoice(true);
    UIManager::Play(&UIManager::toggleOnClip);
}

void ControlsSelectScreen::MarkChoice(bool chosen) {
    for (const auto& [marks, selection] : {std::pair{&tiltMarks, Tilt}, std::pair{&touchMarks, Touch}}) {
        for (const Ref<Object>& mark : *marks) {
            if (mark) mark->SetActive(chosen && currentSelection_ == selection);
        }
    }
}

void ControlsSelectScreen::DonePressed() {
    UIManager::Play(&UIManager::clickClip);
    const bool tilt = currentSelection_ == Tilt;
    TutorialState::i().UseTouchControls = !tilt;
    SettingsManager::i()->SetAccelerometerInput(tilt);
    GameAnalytics::ControlSelectScreenEvent(tilt);
    Hide();
}

void ControlsSelectScreen::OnFrame() {
    if (!visible_) return;
    const float t = Time::SinceSceneLoad();
    Vec3 angles = tiltControlsTrans->LocalEuler();
    // Swings between -20 and 20 degrees. At speed 10, three seconds give 30 - 20 = 10, and a full
    // swing there and back takes eight.
    angles.z = PingPong(t * tiltSpeed, 40) - 20;
    tiltControlsTrans->SetLocalEuler(angles);

    // The sine plus 1 runs from 0 to 2, so a height of 10 lifts the arrow 0 to 20 units above its
    // start. This must precede the world-space x below, which it would otherwise overwrite.
    arrowTrans->SetLocalPosition(
        {arrowStartPos_.x, arrowStartPos_.y + (std::sin(t * arrowSpeed) + 1) * arrowHeight, arrowStartPos_.z});
    // Over the chosen picture, wherever the layout has put it.
    const Object& chosen = currentSelection_ == Tilt ? *tiltControlsTrans : *touchControlsTrans;
    Vec3 over = arrowTrans->Position();
    over.x = chosen.Position().x;
    arrowTrans->SetPosition(over);
}

}  // namespace velo
