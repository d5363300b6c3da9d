/*
 * Drives one black image by its alpha: every change of level goes through Darken, which a fade
 * calls once a frame until its length in unscaled time is over.
 */
#include "game/ui/Fader.h"

#include "engine/ui/CanvasImage.h"

namespace velo {

bool Fader::IsVisible() const { return fadeImg->Enabled(); }

void Fader::Set(float v) {
    StopAllRoutines();
    Darken(v);
}

void Fader::Darken(float level) {
    blackOverlay_ = level;
    fadeImg->color = kBlack.WithAlpha(level);
    fadeImg->SetEnabled(level > 0.01f);
}

RoutineHandle Fader::Fade(float from, float to, float length) {
    StopAllRoutines();
    return StartRoutine(FadeHelper(from, to, length));
}

Routine Fader::FadeHelper(float from, float to, float length) {
    for (float timer = 0; timer < length; timer += Time::UnscaledDelta()) {
        Darken(Lerp(from, to, timer / length));
        // Darken switches the image off at 0.01 or less, so a fade up from 0 would otherwise begin
        // with IsVisible false.
        fadeImg->SetEnabled(true);
        co_await NextFrame();
    }
    Darken(to);
}

}  // namespace velo
