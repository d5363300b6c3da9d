#pragma once

#include "game/frame/Script.h"
#include "game/presentation/AudioCrumb.h"

namespace velo {

/// A tyre that bounces when it is touched. Its collider is on the default layer.
class TitleTire : public Script {
public:
    AudioCrumb bumpCrumb;

private:
    void OnEnable() override { StartRoutine("HandleInput", HandleInput()); }
    void OnDisable() override { StopRoutine("HandleInput"); }

    bool UnderPointer() const;
    Routine HandleInput();
    Routine TouchTire();
};

}  // namespace velo
