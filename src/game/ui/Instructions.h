#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Plays an instruction graphic once, as soon as it starts: it flies in, tilts left, rocks from side to side while it
/// shrinks away, and is gone after about four and a half seconds. The four markers give its poses, read as it goes.
class Instructions : public Script {
public:
    Ref<Object> offscreenTransform, centerTransform, leftRotTransform, rightRotTransform;

private:
    void OnStart() override { StartRoutine(Sequence()); }
    Routine Sequence();
    Routine Rock();
    /// Moves from one marker's pose towards another's for `length` seconds, without the final pose.
    Routine Move(Ref<Object> from, Ref<Object> to, float length);
};

}  // namespace velo
