/*
 * Turns an object by noise scaled with a magnitude that jolts raise and each late frame lowers.
 * Quelling comes before turning, so a frame's rotation uses the magnitude already reduced.
 */
#include "game/presentation/CameraShake.h"

#include "game/presentation/SmoothRandom.h"

namespace velo {

void Tremor::Add(float amount) {
    magnitude_ += std::max(amount, 0.f);
    SetEnabled(true);
}

bool Tremor::Quell(float seconds) {
    // Aimed below zero, so that it gets there.
    const float quelled = Lerp(magnitude_, -0.1f, seconds * quellRate);
    magnitude_ = std::max(quelled, 0.f);
    return quelled >= 0;
}

void Tremor::Turn() {
    const Vec3 degrees = (SmoothRandom::GetVector3(noiseSpeed) - 0.5f) * angularRange * 2.f * magnitude_;
    Owner().SetLocalRotation(startLocalRotation_ * Euler(degrees));
}

void CameraShake::OnLateFrame() {
    if (Quell(Time::SmoothDelta())) return Turn();
    SetEnabled(false);
}

void Shake::ShakeChildren(const Object& parent, Rangef range) {
    for (Object* child : parent.Children()) child->Add<Shake>().Add(range.random());
}

void Shake::OnLateFrame() {
    if (!Quell(Time::Delta())) Destroy();
    // Once spent, the magnitude is 0, so this last turn gives exactly the starting rotation.
    Turn();
}

}  // namespace velo
