#pragma once

#include <string>

#include "engine/animation/ClipPlayer.h"
#include "game/frame/Script.h"

namespace velo {

/// Destroys its object some time after it starts.
class TimedDestroy : public Script {
public:
    float length = 2;  ///< Seconds.

private:
    void OnStart() override { StartRoutine(DestroyHelper()); }

    Routine DestroyHelper() {
        co_await Seconds(length);
        Owner().Destroy();
    }
};

/// Destroys its object once that has played a clip to the end.
class AutoDestroy : public Script {
public:
    std::string clipName;

private:
    void OnFrame() override {
        if (!GetComponent<ClipPlayer>()->IsPlaying(clipName)) Owner().Destroy();
    }
};

/// Destroys its object once that has no children.
class AutoDestroyNoChildren : public Script {
    void OnFrame() override {
        if (Owner().Children().empty()) Owner().Destroy();
    }
};

}  // namespace velo
