/*
 * Runs a hint as one routine: the renderer goes off, the checks follow a frame later, then come
 * the wait and the clip, and every way out destroys the object.
 */
#include "game/frame/Tutorial.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameManager.h"

namespace velo {

Routine Tutorial::HintHelper() {
    baseRenderer->SetEnabled(false);
    co_await NextFrame();
    if (GameManager::MultiplayerGame() || playAnimation.empty()) co_return Owner().Destroy();
    co_await Seconds(afterSeconds);
    baseRenderer->SetEnabled(true);
    const Ref<ClipPlayer> clips = GetComponent<ClipPlayer>();
    clips->Play(playAnimation);
    while (clips->IsPlaying(playAnimation)) co_await NextFrame();
    Owner().Destroy();
}

}  // namespace velo
