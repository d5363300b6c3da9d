#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "game/frame/Script.h"
#include "game/presentation/CameraManager.h"
#include "game/ui/ClearOfInterface.h"

namespace velo {

/// A text that stands in the world for the player to read, such as a power-up's, and that goes wherever it would lie
/// under the interface or another text of the world, or run past the screen's edge.
class WorldLabel : public Script {
public:
    Ref<TextMesh> text;
    ClearOfInterface clearance{ClearOfInterface::Standing::Label};

private:
    /// After the texts that it gives way to.
    int Order() const override { return 3; }
    void OnEnable() override {
        Listen(CameraManager::mainCameraUpdatedEvent, [this](Camera& camera) { viewer_ = camera; });
    }
    void OnLateFrame() override;

    Ref<Camera> viewer_;  ///< The one that is looked through, once one has been announced.
    std::optional<Color> color_;
};

}  // namespace velo
