#pragma once

#include "game/frame/Mathfx.h"
#include "game/frame/Script.h"

namespace velo {

/// Springs its object back from another width, once, when it starts.
class Stretcher : public Script {
public:
    float startWidth = 1.25f;  ///< A factor.
    float length = 0.6f;       ///< Seconds.

private:
    void OnStart() override { StartRoutine(StretchHelper()); }

    Routine StretchHelper() {
        const Vec3 startScale = Owner().LocalScale();
        for (float timer = 0; timer < length; timer += Time::Delta()) {
            Owner().SetLocalScale(WithX(startScale, startScale.x * Mathfx::Berp(startWidth, 1, timer / length)));
            co_await NextFrame();
        }
        Owner().SetLocalScale(startScale);
    }
};

}  // namespace velo
