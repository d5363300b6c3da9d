#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "game/world/Car.h"

namespace velo {

/// A car with sirens and a light bar. Two in three swerve across the road as the rider comes up.
class PoliceCar : public Car {
public:
    std::array<Ref<Renderer>, 4> topLights;  ///< They flash in pairs: the first two, then the last two.
    std::vector<AudioClipPtr> sirenClips;
    AudioClipPtr swerveClip;

    void Setup() override;
    void Show(Vec3 origin, int lane, float laneOff, float signal, float changeLane) override;
    void Hide() override;

    /// Sirens and lights run until the object is deactivated.
    void PlaySirens();
    bool Crashed() const { return crashed; }

private:
    void OnCreate() override;
    void OnStep() override;
    void OnCollision(const Collision& collision) override;

    void Crash();
    void SetTopLights(bool firstPair, bool secondPair);
    Routine PlaySirensHelper();
    Routine PursueMotorcycleHelper();

    Ref<AudioSource> sirensSource;
    bool doesSwerve = false;
    bool pursuingMotorcycle = false;  ///< The swerve has begun.
    bool crashed = false;
    bool playerPassed = false;
};

}  // namespace velo
