#pragma once

#include "game/frame/Script.h"

namespace velo {

/// At the lowest quality, hides everything under it while the main camera is far away.
class TreeGroup : public Script {
public:
    float drawDistance = 500;

private:
    void OnEnable() override;

    Routine CullHelper();

    bool visible_ = true;
};

}  // namespace velo
