#pragma once

#include "game/frame/Script.h"

namespace velo {

class Ragdoll;

/// Every other splat that lies face up grows into a pool, for as long as the body stays on it.
class BloodSplat : public Script {
public:
    Ref<Ragdoll> player;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 startScale_;
    float sizeGrow_ = 0;  ///< Scale a second.
    float size_ = 0;
    bool facingUp_ = false;
};

}  // namespace velo
