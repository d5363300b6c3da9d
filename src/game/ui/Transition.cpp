/*
 * Runs a transition's frames from start to removal, or ends it early for a successor.
 */
#include "game/ui/Transition.h"

namespace velo {

void Transition::OnStart() { StartRoutine(Animate()); }

Routine Transition::Animate() {
    for (float timer = 0; timer < length; timer += Elapsed()) {
        Apply(timer / length);
        co_await NextFrame();
    }
    Destroy();
}

void Transition::GiveWay() {
    // Set before disabling, because `OnDisable` reads it to pick `Interrupt` over `Finish`.
    replaced_ = true;
    StopAllRoutines();
    SetEnabled(false);
    Destroy();
}

}  // namespace velo
