#pragma once

#include "game/presentation/CameraView.h"

// The camera moves that open and close a run. Their offsets are from the rider, along the world's axes.
namespace velo {

/// A move of a fixed length, which begins again whenever it is shown and stands still while there is no rider.
class SweepingView : public CameraView {
public:
    bool IsAnimating() const final { return timer_ < length_; }
    void Show() override;
    void UpdateCamera(float deltaTime) final;

protected:
    SweepingView(CameraViewType type, float seconds) : CameraView(type), seconds_(seconds) {}

    /// From ahead of the rider round to behind it.
    void PassAlongside(const Player& rider, float fraction);

private:
    virtual void Sweep(const Player& rider, float fraction) = 0;

    float seconds_;
    float length_ = 0;  ///< 0 until it is first shown.
    float timer_ = 0;
};

/// The short opening of a run: it drops back from beside the rider.
class IntroAnimatedCamera : public SweepingView {
public:
    IntroAnimatedCamera() : SweepingView(CameraViewType::IntroAnimated, 1.5f) {}

private:
    void Sweep(const Player& rider, float fraction) override;
};

/// The long opening of a first run, which also widens the view.
class IntroAnimatedFullCamera : public SweepingView {
public:
    IntroAnimatedFullCamera() : SweepingView(CameraViewType::IntroAnimatedFull, 3.5f) {}

private:
    void Sweep(const Player& rider, float fraction) override;
};

class IntroAnimatedVSCamera : public SweepingView {
public:
    IntroAnimatedVSCamera() : SweepingView(CameraViewType::IntroAnimatedVS, 3.5f) {}
    void Show() override;

private:
    void Sweep(const Player& rider, float fraction) override { PassAlongside(rider, fraction); }
};

class EndVSCamera : public SweepingView {
public:
    EndVSCamera() : SweepingView(CameraViewType::EndVS, 2) {}
    void Show() override;

private:
    void Sweep(const Player& rider, float fraction) override;

    Vec3 offset_{4, 1.7f, -7};  ///< Chosen when it is shown, clear of what stands by the road.
};

/// Rides along at the end of a course, until it is let go and left behind.
class EndPlayerChallengeCamera : public CameraView {
public:
    /// It travels on by itself at `speed`, in world units a second. Until then that is the rider's speed.
    bool independent = false;
    float speed = 0;

    EndPlayerChallengeCamera() : CameraView(CameraViewType::EndPlayerChallenge) {}
    void Show() override;
    void UpdateCamera(float deltaTime) override;

private:
    Vec3 playerForward_;
    Vec3 offset_{4, 1.7f, -7};  ///< Chosen when it is shown, clear of what stands by the road and of what lies ahead.
};

}  // namespace velo
