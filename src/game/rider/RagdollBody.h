#pragma once

#include "game/frame/Script.h"

namespace velo {

class Ragdoll;
class Rigidbody;

/// Times the flights of one part of a ragdoll.
class RagdollBody : public Script {
public:
    Ref<Ragdoll> parent;

    void OnCollision(const Collision& collision) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Rigidbody> rb_;
    float timeInAir_ = 0;  ///< Unscaled seconds of moving since it last touched the road.
};

}  // namespace velo
