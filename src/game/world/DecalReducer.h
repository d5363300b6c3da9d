#pragma once

#include "engine/render/Quality.h"
#include "game/frame/Script.h"

namespace velo {

/// Removes a decoration that the lowest quality does without.
class DecalReducer : public Script {
    void OnStart() override {
        if (Quality::Current().level == 0) Owner().Destroy();
    }
};

}  // namespace velo
