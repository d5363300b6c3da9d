/*
 * Fades an image through a routine on its owner, which eases the alpha and leaves the end state to
 * Set. Attach must come first, as it supplies both.
 */
#include "game/presentation/ImageFade.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "game/frame/Mathfx.h"

namespace velo {

void ImageFade::Attach(Component& owner) {
    owner_ = owner;
    image_ = owner.Owner().Get<CanvasImage>();
    Set(0);
}

void ImageFade::Set(float opacity) {
    image_->color = kWhite.WithAlpha(opacity);
    image_->SetEnabled(opacity >= 0.001f);
}

void ImageFade::Out(bool immediately) { To(0, immediately ? 0 : 0.2f); }

void ImageFade::To(float opacity, float length) {
    // Stopped first, so that two routines do not write the same alpha.
    fade_.Stop();
    fade_ = owner_->StartRoutine("FadeHelper", FadeHelper(image_->color.a, opacity, length));
}

Routine ImageFade::FadeHelper(float start, float target, float length) {
    // Set switches a clear image off, so it has to come back on before fading in.
    image_->SetEnabled(true);
    for (float timer = 0; timer < length; timer += Time::Delta()) {
        image_->color.a = Mathfx::Hermite(start, target, timer / length);
        co_await NextFrame();
    }
    // With length 0 the loop is skipped and this line does the whole change.
    Set(target);
}

}  // namespace velo
