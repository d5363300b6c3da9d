/*
 * Makes one virtual camera live by lowering every listed camera to priority 0 and raising the
 * named one to 10. Aim and follow targets go through the same lookup, by the name of the camera's
 * object.
 */
#include "game/presentation/CameraManager.h"

#include "game/presentation/GameCamera.h"
#include "game/presentation/VirtualCamera.h"

namespace velo {

void CameraManager::LowerAll() {
    for (VirtualCamera* camera : cameras) camera->priority = 0;
}

VirtualCamera* CameraManager::Named(std::string_view name) const {
    for (VirtualCamera* camera : cameras) {
        // Where names repeat, the first in the list wins.
        if (camera->Owner().Name() == name) return camera;
    }
    return nullptr;
}

void CameraManager::ShowCamera(std::string_view name, bool immediately) {
    LowerAll();
    VirtualCamera* camera = Named(name);
    // An unknown name still leaves all the cameras at 0, as they were lowered before the lookup.
    if (!camera) return;
    camera->priority = 10;
    if (immediately) GameCamera::i()->SetTransform(camera->Owner());
}

void CameraManager::SetCameraLookAt(std::string_view name, Object* target) {
    if (VirtualCamera* camera = Named(name)) camera->lookAt = target;
}

void CameraManager::SetCameraFollow(std::string_view name, Object* target) {
    if (VirtualCamera* camera = Named(name)) camera->follow = target;
}

}  // namespace velo
