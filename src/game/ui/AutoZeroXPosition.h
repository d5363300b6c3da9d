#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Centres an object that was built off to one side.
class AutoZeroXPosition : public Script {
    void OnCreate() override { Owner().SetPosition(WithX(Owner().Position(), 0)); }
};

}  // namespace velo
