#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

/// A shot that a real camera can take up; see `CameraBrain`. With no targets it stays as its object is posed.
class VirtualCamera : public Script {
public:
    int priority = 0;
    float fieldOfView = 60;
    Ref<Object> follow, lookAt;
    Vec3 followOffset, lookAtOffset;  ///< Along the world's axes.

    /// The enabled one of the highest priority, the earliest on a tie; null when there is none.
    static VirtualCamera* Live();

    /// Poses its object for where its targets are now.
    virtual void Track();

private:
    void OnEnable() override { enabled_.push_back(this); }
    void OnDisable() override { std::erase(enabled_, this); }

    static inline std::vector<VirtualCamera*> enabled_;
};

/// While enabled, gives the camera on its object the pose and the lens of the live virtual camera.
class CameraBrain : public Script {
public:
    float blendTime = 0;  ///< Seconds that it takes from one shot to the next; 0 cuts.

private:
    void OnEnable() override { shot_ = leaving_ = nullptr; }
    void OnLateFrame() override;

    Ref<VirtualCamera> shot_, leaving_;
    float shotTime_ = 0;
};

}  // namespace velo
