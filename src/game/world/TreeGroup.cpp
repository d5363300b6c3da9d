#include "game/world/TreeGroup.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "game/frame/Utilityx.h"

namespace velo {

// Not in the start: a group that was hidden with its segment would stay as it then was.
void TreeGroup::OnEnable() {
    StopAllRoutines();
    if (Quality::Current().level == 0) StartRoutine(CullHelper());
}

Routine TreeGroup::CullHelper() {
    for (;;) {
        const Camera* camera = Camera::Main();
        const bool inside = !camera || Distance(camera->Owner().Position(), Owner().Position()) < drawDistance;
        if (std::exchange(visible_, inside) != inside) Utilityx::SetVisibility(Owner(), inside);
        co_await Seconds(0.4f);
    }
}

}  // namespace velo
