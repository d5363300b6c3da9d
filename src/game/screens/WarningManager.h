#pragma once

#include "engine/physics/Collider.h"
#include "game/frame/Script.h"

namespace velo {

/// Holds the game back until its catalogues are read, and throws the selected rider through the picture while the
/// player reads the warning. Without the catalogues there is no game: it says so, and offers to quit.
class WarningManager : public Script {
public:
    Ref<Object> ragdollSpawnTransform;
    PhysicsMaterial ragdollMat;
    Vec3 throwVelocity;
    Ref<Object> skipHint;  ///< Activated once a touch would skip the scene.

    WarningManager() { Answer("QuitEvent", &WarningManager::QuitEvent); }

private:
    void OnStart() override { StartRoutine(WaitForContentHelper()); }

    Routine WaitForContentHelper();
    Routine WarningHelper();
    void ThrowRider();
    void ReportMissingContent();
    void QuitEvent() { World::Current().RequestQuit(); }
};

}  // namespace velo
