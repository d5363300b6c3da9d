/*
 * Layers the animation clips of a rider on a results stage, plays the stopping sound, and starts a
 * spoken taunt on request.
 */
#include "game/screens/EndGameMotorcycle.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"
#include "game/presentation/AudioManager.h"
#include "game/screens/MenuVoice.h"

namespace velo {

void EndGameMotorcycle::OnCreate() {
    if (ClipState* idle = animationTarget->State("idle-loop")) {
        idle->wrap = Wrap::Loop;
        idle->additive = false;
        idle->layer = 0;
    }
    // Layer 1 lies above the idle loop on layer 0, so these clips cover it while they play. A clip
    // the model lacks is skipped.
    for (const char* name : {"drive-stop", "idle-lose", "idle-cheer"}) {
        if (ClipState* over = animationTarget->State(name)) {
            over->additive = false;
            over->layer = 1;
        }
    }
    if (bikeStopClip) AudioManager::i()->PlayClip(bikeStopClip, 1, Random().Float(0.9f, 1));
}

void EndGameMotorcycle::TauntWithVO() { StartRoutine("VOHelper", SayMenuTaunt(characterID)); }

}  // namespace velo
