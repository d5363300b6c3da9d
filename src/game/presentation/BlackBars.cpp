/*
 * Slides two bars in and out by moving them from the positions they had on creation, and turns
 * their renderers off once they are out.
 */
#include "game/presentation/BlackBars.h"

#include "engine/render/Renderer.h"
#include "game/frame/Mathfx.h"

namespace velo {

void BlackBars::OnCreate() {
    topBarVisiblePos_ = topBar->Position();
    bottomBarVisiblePos_ = bottomBar->Position();
}

void BlackBars::ShowImmediately() {
    SetDrawn(true);
    Place(0);
}

Routine BlackBars::ShowHelper(float length) {
    SetDrawn(true);
    co_await Slide(1, 0, length);
    visible_ = true;
}

Routine BlackBars::HideHelper(float length) {
    visible_ = false;
    co_await Slide(0, 1, length);
    SetDrawn(false);
}

Routine BlackBars::Slide(float from, float to, float length) {
    for (float timer = 0; timer < length; timer += Time::Delta()) {
        Place(Mathfx::Berp(from, to, timer / length));
        co_await NextFrame();
    }
    // The loop ends before its fraction reaches 1, so the exact end is set here. A length of zero
    // jumps straight to it.
    Place(to);
}

void BlackBars::Place(float out) {
    constexpr float kTravel = 0.6f;
    // The bars move in opposite directions: at 0.5, the top one stands 0.3 higher and the bottom
    // one 0.3 lower.
    topBar->SetPosition(topBarVisiblePos_ + kUp * kTravel * out);
    bottomBar->SetPosition(bottomBarVisiblePos_ - kUp * kTravel * out);
}

void BlackBars::SetDrawn(bool drawn) {
    for (const Ref<Object>& bar : {topBar, bottomBar}) bar->Get<Renderer>()->SetEnabled(drawn);
}

}  // namespace velo
