/*
 * Plays the intro as routines side by side: one keeps the timeline of fade, spoken line with its
 * bubble, and fade to "Title", while another keeps the motorcycle moving and a third waits for a
 * touch to skip.
 */
#include "game/screens/IntroManager.h"

#include "engine/math/Random.h"
#include "game/frame/Vectorx.h"
#include "game/screens/IntroBubbleUI.h"
#include "game/screens/StartUpScene.h"
#include "game/ui/Fader.h"

namespace velo {

Routine IntroManager::IntroHelper() {
    StartRoutine(StartUpScene::SkipOnTouch("Title"));
    StartRoutine(MotorcycleHelper());
    co_await Fader::i()->FadeFromBlack(1);
    co_await Seconds(3);
    introCrumb.Play();
    IntroBubbleUI::i()->Show();
    co_await Seconds(3);
    co_await StartUpScene::FadeTo("Title");
}

Routine IntroManager::MotorcycleHelper() {
    constexpr Vec3 kGlide{-15, -5, 0};
    Vec3 from = motorcycleTransform->Position(), to = from + kGlide;
    // Swapping the ends makes each glide start where the last one stopped, with a new random
    // length.
    for (;; std::swap(from, to)) {
        const auto length = static_cast<float>(Random().Int(2, 10));
        for (float timer = 0; timer < length; timer += Time::Delta()) {
            motorcycleTransform->SetPosition(Vector3x::Hermite(from, to, timer / length));
            co_await NextFrame();
        }
    }
}

}  // namespace velo
