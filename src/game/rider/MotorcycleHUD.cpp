/*
 * Swings dashboard needles towards their target at 125 degrees a second, and rewrites the digits
 * when the number changes.
 */
#include "game/rider/MotorcycleHUD.h"

#include "engine/text/TextMesh.h"

namespace velo {

void MotorcycleHUDNeedle::OnLateFrame() {
    constexpr float kDegreesPerSecond = 125;
    currentPos_ = MoveTowards(currentPos_, targetPos_, kDegreesPerSecond * Time::Delta());
    Owner().SetLocalEuler(WithZ(startRot_, currentPos_));
}

void MotorcycleHUDText::OnCreate() { textMesh_ = GetComponent<TextMesh>(); }

void MotorcycleHUDText::SetSpeed(int speed) {
    // `shown_` starts at -1, so a first reading of 0 is written too.
    if (textMesh_ && std::exchange(shown_, speed) != speed) textMesh_->SetText(std::to_string(speed));
}

}  // namespace velo
