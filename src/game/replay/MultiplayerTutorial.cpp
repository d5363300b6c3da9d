/*
 * Marks a hint as visible at the start of a multiplayer arcade run, and clears the mark and
 * destroys its own object once the timed routine ends.
 */
#include "game/replay/MultiplayerTutorial.h"

#include "game/frame/GameSetup.h"
#include "game/frame/Vectorx.h"

namespace velo {

void MultiplayerTutorial::OnStart() {
    // Leaves before `visible` is set and before the routine starts, so another kind of run does
    // not report a hint.
    if (GameSetup::i().GameType != GameType::ArcadeMultiplayer) return Owner().Destroy();
    visible = true;
    centerPos = textTransform->LocalPosition();
    StartRoutine(AutoHide());
}

Routine MultiplayerTutorial::AutoHide() {
    co_await NextFrame();
    co_await Seconds(1);
    co_await Seconds(4);
    visible = false;
    Owner().Destroy();
}

Routine MultiplayerTutorial::BerpIn(Vec3 startPos, Vec3 endPos, float length) {
    for (float timer = 0; timer < length; timer += Time::Delta()) {
        textTransform->SetLocalPosition(Vector3x::Berp(startPos, endPos, timer / length));
        co_await NextFrame();
    }
    textTransform->SetLocalPosition(endPos);
}

}  // namespace velo
