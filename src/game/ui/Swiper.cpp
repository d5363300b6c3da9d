/*
 * Plays both swipes with one routine, each covering half of the path between two transforms.
 */
#include "game/ui/Swiper.h"

#include "engine/ui/CanvasImage.h"
#include "game/ui/UIManager.h"

namespace velo {

void Swiper::OnCreate() {
    startPosition_ = blackTransform->AnchoredPosition();
    blackImg->SetEnabled(false);
}

RoutineHandle Swiper::SwipeToBlack() {
    UIManager::Play(&UIManager::swipeClip);
    return StartRoutine(SwipeHelper(0, 0.5f));
}

RoutineHandle Swiper::SwipeFromBlack() {
    UIManager::Play(&UIManager::swipeAltClip);
    return StartRoutine(SwipeHelper(0.5f, 1));
}

Routine Swiper::SwipeHelper(float from, float to) {
    constexpr float kLength = 0.28f;
    // The last swipe left the panel elsewhere, so it goes back before its world position is read
    // as the start.
    blackTransform->SetAnchoredPosition(startPosition_);
    const Vec3 start = blackTransform->Owner().Position(), end = endTransform->Owner().Position();
    blackImg->SetEnabled(true);
    for (float timer = 0; timer < kLength; timer += Time::Delta()) {
        // Halfway through a swipe to black, the panel is at 0.25 of the path.
        blackTransform->Owner().SetPosition(Lerp(start, end, Lerp(from, to, timer / kLength)));
        co_await NextFrame();
    }
    blackImg->SetEnabled(false);
}

}  // namespace velo
