/*
 * Moves the photo between its resting pose and the enlarged one, driven by a single routine that
 * runs in either direction. A tap records the resting pose when the photo is small, and the
 * routine then blends from it by an amount between rest and full size. The two buttons are hidden
 * for the length of the move and come back only at the large end.
 */
#include "game/services/ScreenshotButton.h"

#include "game/frame/GameState.h"
#include "game/frame/Mathfx.h"
#include "game/services/CVNAnalytics.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"

namespace velo {

void ScreenshotButton::Show() {
    Object& row = *Owner().Parent();
    savePhotoButton_ = row.FindInTree("Save Photo Button");
    escapeButton_ = row.FindInTree("Escape Button");
    ShowButtons(false);
}

void ScreenshotButton::ShowButtons(bool on) {
    for (Object* button : {savePhotoButton_.Get(), escapeButton_.Get()}) {
        if (button) button->SetActive(on);
    }
}

void ScreenshotButton::ScreenshotPressed() {
    // A tap during a move is ignored, so two routines never fight over the pose.
    if (move_.Running()) return;
    viewCrumb.Play();
    ShowButtons(false);
    if (!enlarged_) {
        // Taken only from rest; recording while enlarged would lose the way back.
        startPosition_ = Owner().Position();
        startRotation_ = Owner().Rotation();
        startScale_ = Owner().LocalScale();
        CVNAnalytics::TrackEvent("Photo Button Pressed", {{"Close Calls", std::to_string(GameState::i().PlayerScore)},
                                                          {"Gas Caps", std::to_string(CurrencyManager::i()->GasCaps())},
                                                          {"Boosts", std::to_string(BoostManager::i()->Boosts())}});
    }
    move_ = StartRoutine(MoveHelper());
}

Routine ScreenshotButton::MoveHelper() {
    constexpr float kLength = 0.35f;
    const float from = enlarged_ ? 1 : 0, to = 1 - from;
    // Set for both directions while moving, so that OnDisable also puts back a photo caught
    // halfway.
    enlarged_ = true;
    for (float timer = 0; timer < kLength; timer += Time::Delta()) {
        // Berp swings past its target. Growing may pass 1, but shrinking is held at 0.
        Place(std::max(Mathfx::Berp(from, to, timer / kLength), 0.f));
        co_await NextFrame();
    }
    // The loop ends short of the exact target, so the last step is placed by hand.
    Place(to);
    enlarged_ = to == 1;
    ShowButtons(enlarged_);
}

void ScreenshotButton::Place(float amount) {
    Owner().SetPose(LerpUnclamped(startPosition_, enlargeTransform->Position(), amount),
                    Slerp(startRotation_, enlargeTransform->Rotation(), amount));
    // With a scale of 6, an amount of 0.5 gives 3.5 times the resting size.
    Owner().SetLocalScale(startScale_ * LerpUnclamped(1, enlargeScale, amount));
}

void ScreenshotButton::OnDisable() {
    if (std::exchange(enlarged_, false) && enlargeTransform) Place(0);
    ShowButtons(false);
}

}  // namespace velo
