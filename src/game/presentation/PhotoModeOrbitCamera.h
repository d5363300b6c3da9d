#pragma once

#include "engine/math/Color.h"
#include "game/frame/SingletonScript.h"
#include "game/presentation/VirtualCamera.h"

namespace velo {

/// A virtual camera that circles what it follows. A drag turns it: X is the yaw in degrees and Y the height, from 0
/// (below) to 100 (above).
class FreeLookCamera : public VirtualCamera {
public:
    float axisX = 62, axisY = 75;
    float radius = 5;
    float lookHeight = 0.6f;
    float degreesPerWidth = 300;  ///< Of a drag across the whole screen.
    float heightPerHeight = 120;

    void Track() override;

private:
    void OnFrame() override;

    bool dragging_ = false;
    Vec2 lastPointer_{};
};

/// The store's photo mode: the rig hands the camera to its brain, and a free-look camera circles the bike against a
/// plain dark background. A shadow camera stands where the rig's own view is, so that entering and leaving blend.
class PhotoModeOrbitCamera : public SingletonScript<PhotoModeOrbitCamera> {
public:
    Ref<FreeLookCamera> orbitVirtualCamera;
    Ref<VirtualCamera> transitionVCam;
    Color background = Rgb(0x242424);

    void Show(Object& target);
    void Hide(bool immediately);
    bool IsVisible() const { return visible_; }

private:
    /// Nothing else shows yet.
    void OnCreate() override { SetPriorities(0, 10); }
    void OnLateFrame() override;
    /// Before the brain, which reads the shadow camera.
    int Order() const override { return -5; }

    void SetPriorities(int orbit, int transition);
    Routine ShowFinish();
    Routine HideFinish(float delay);

    bool visible_ = false;
};

}  // namespace velo
