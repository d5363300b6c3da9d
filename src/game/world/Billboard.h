#pragma once

#include "game/frame/Script.h"

namespace velo {

class Camera;
class Renderer;

/// Keeps its object turned to the camera while it is shown.
class Billboard : public Script {
public:
    Vec3 rotOffset;       ///< Degrees.
    Ref<Camera> mcamera;  ///< The main camera unless it is set.

protected:
    virtual Quat Spin() const { return {}; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void LookAtCamera();

    Ref<Renderer> rend_;
};

class BillboardAndRotate : public Billboard {
public:
    float speed = 0;  ///< Degrees a second about z.

private:
    Quat Spin() const override { return Euler(0, 0, Time::SinceSceneLoad() * speed); }
};

/// Turns to the main camera about the vertical only, and hides when it is far up or down the road.
class BillboardedTree : public Script {
private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    Routine CullHelper();

    Ref<Object> cameraToLookAtTransform_;
    Ref<Renderer> rend_;
};

}  // namespace velo
