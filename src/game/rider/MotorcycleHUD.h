#pragma once

#include "game/frame/Rangef.h"
#include "game/frame/Script.h"

namespace velo {

class TextMesh;

/// A needle on a bike's dashboard, which turns about its local z.
class MotorcycleHUDNeedle : public Script {
public:
    enum class Type { Speed = 0, RPM = 1 };

    Rangef range;  ///< Degrees at the lowest and the highest reading.
    Type type = Type::Speed;

    void SetSpeed(float speed) { SetNeedlePos(InverseLerp(0, 170, speed)); }
    /// 0..1.
    void SetNeedlePos(float position) { targetPos_ = range.Lerp(position); }

private:
    void OnCreate() override { startRot_ = Owner().LocalEuler(); }
    void OnLateFrame() override;

    Vec3 startRot_;
    float currentPos_ = 0, targetPos_ = 0;
};

/// The digits on a bike's dashboard: writes into the `TextMesh` on its object.
class MotorcycleHUDText : public Script {
public:
    void SetSpeed(int speed);

private:
    void OnCreate() override;

    Ref<TextMesh> textMesh_;
    int shown_ = -1;
};

}  // namespace velo
