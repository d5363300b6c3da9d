#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// A hint of how a match is won, on the screen for the first five seconds of a match run. In other runs it goes at
/// once.
class MultiplayerTutorial : public SingletonScript<MultiplayerTutorial> {
public:
    static inline bool visible = false;

    Ref<Object> textTransform;
    Vec3 centerPos;

    /// Moves the hint's text from `startPos` to `endPos` with a spring, over `length` seconds.
    Routine BerpIn(Vec3 startPos, Vec3 endPos, float length);

private:
    void OnStart() override;
    void OnDestroy() override { visible = false; }

    Routine AutoHide();
};

}  // namespace velo
