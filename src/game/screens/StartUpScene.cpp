/*
 * Two routines that leave a start-up scene, one on input and one after a fade.
 */
#include "game/screens/StartUpScene.h"

#include "game/frame/Inputx.h"
#include "game/ui/Fader.h"

namespace velo::StartUpScene {

// `next` is taken by value, so the routine keeps its own copy while it waits.
Routine SkipOnTouch(std::string next) {
    while (!Inputx::InputDownStart()) co_await NextFrame();
    World::Current().LoadScene(next);
}

Routine FadeTo(std::string next) {
    co_await Fader::i()->FadeToBlack(1);
    World::Current().LoadScene(next);
}

}  // namespace velo::StartUpScene
