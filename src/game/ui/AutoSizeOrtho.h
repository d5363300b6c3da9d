#pragma once

#include "game/ui/UICamera.h"

namespace velo {

/// Stretches a unit quad over all that the interface camera sees.
class AutoSizeOrtho : public Script {
    void OnStart() override { Owner().SetLocalScale({2 * UICamera::Tagged()->Aspect(), 2, 1}); }
};

}  // namespace velo
