#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

// TODO(#4): the camera rig.
class GameCamera : public SingletonScript<GameCamera> {
public:
    Object& CameraTransform() const { return Owner(); }
};

}  // namespace velo
