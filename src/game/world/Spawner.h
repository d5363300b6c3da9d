#pragma once

#include "engine/physics/Collider.h"
#include "game/frame/PhysicsManager.h"
#include "game/frame/Script.h"

namespace velo {

/// A trigger across a segment, which notes that the rider has passed.
class Spawner : public Script {
public:
    bool isactive = false;

private:
    void OnCreate() override { Owner().SetLayer(PhysicsManager::EventTrigger); }

    void OnTriggerEnter(Collider& other) override {
        if (other.Owner().Layer() == PhysicsManager::MotorcycleMovement) isactive = false;
    }
};

}  // namespace velo
