#pragma once

#include "game/frame/Rangef.h"
#include "game/frame/Script.h"

namespace velo {

/// Jolts its object's rotation with noise that dies away.
class Tremor : public Script {
public:
    float quellRate = 5;
    float noiseSpeed = 5;
    Vec3 angularRange{5, 5, 5};  ///< The most degrees about each axis, for a magnitude of 1.

    /// Jolts add up.
    void Add(float amount);
    float Magnitude() const { return magnitude_; }

protected:
    /// False once it is spent.
    bool Quell(float seconds);
    void Turn();

    Quat startLocalRotation_;

private:
    float magnitude_ = 0;
};

/// The camera's, which rests between jolts.
class CameraShake : public Tremor {
private:
    void OnStart() override { startLocalRotation_ = Owner().LocalRotation(); }
    void OnLateFrame() override;
};

/// For any object. Once spent, it puts the rotation back and removes itself.
class Shake : public Tremor {
public:
    static void ShakeChildren(const Object& parent, Rangef range);

private:
    void OnEnable() override { startLocalRotation_ = Owner().LocalRotation(); }
    void OnLateFrame() override;
};

}  // namespace velo
