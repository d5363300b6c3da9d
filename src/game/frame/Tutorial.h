#pragma once

#include <string>

#include "game/frame/Script.h"

namespace velo {

class Renderer;

/// A hint that stands in a scene: it shows itself after a while, plays one clip of its `ClipPlayer`, and is gone once
/// the clip has played. A hint without a clip, or in a real-time match, removes itself unseen.
class Tutorial : public Script {
public:
    std::string playAnimation;  ///< The clip's name.
    float afterSeconds = 0;     ///< Of game time, before it shows.
    Ref<Renderer> baseRenderer;

private:
    void OnCreate() override { StartRoutine(HintHelper()); }
    Routine HintHelper();
};

}  // namespace velo
