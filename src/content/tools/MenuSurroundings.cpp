/*
 * Composes a scene's shared objects from other modules' builders in one fixed order; the interface
 * has to come before the store, which is built with the panel that AddInterface returns.
 */
#include "content/tools/MenuSurroundings.h"

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/player/Riders.h"
#include "content/presentation/CameraRig.h"
#include "content/riders/RiderModels.h"
#include "content/store/Store.h"
#include "content/ui/Interface.h"

namespace velo {

Object& AddMenuSurroundings(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddRiders(scene);
    AddRagdollManagers(scene);
    AddCameraRig(scene);
    Object& panel = AddInterface(scene);
    AddBackButton(scene);
    AddStore(scene, panel);
    return panel;
}

}  // namespace velo
