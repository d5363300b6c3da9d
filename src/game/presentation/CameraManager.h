#pragma once

#include <string_view>
#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

class Camera;
class VirtualCamera;

/// Knows a scene's virtual cameras by the names of their objects, and announces which real camera is looked through.
class CameraManager : public SingletonScript<CameraManager> {
public:
    static inline Event<Camera&> mainCameraUpdatedEvent;

    std::vector<Ref<VirtualCamera>> cameras;

    /// Makes that one live. `immediately` also puts the rig there.
    void ShowCamera(std::string_view name, bool immediately);
    void SetCameraLookAt(std::string_view name, Object* target);
    void SetCameraFollow(std::string_view name, Object* target);
    static void SetActiveCameraGO(Camera& camera) { mainCameraUpdatedEvent.Raise(camera); }

private:
    void OnCreate() override { LowerAll(); }

    void LowerAll();
    VirtualCamera* Named(std::string_view name) const;
};

}  // namespace velo
