#include "game/map/MapDecorations.h"

#include <cmath>

#include "engine/ui/CanvasImage.h"

namespace velo {

void MapPinGlow::OnCreate() {
    startScale_ = Owner().LocalScale();
    color_ = image->color;
}

void MapPinGlow::OnFrame() {
    const float t = std::fmod(Time::SinceSceneLoad(), duration) / duration;
    Owner().SetLocalScale(startScale_ * scaleCurve.Evaluate(t));
    image->color = Lerp(color_, color_.WithAlpha(0), t);
}

void Bobber::OnCreate() { startYPos_ = Owner().Position().y; }

void Bobber::OnFrame() {
    Vec3 position = Owner().Position();
    position.y = startYPos_ + std::sin(Time::SinceSceneLoad() * speed) * height;
    Owner().SetPosition(position);
}

}  // namespace velo
