/*
 * Plays the graphic as nested routines: Sequence awaits Move for each leg, lets Rock run beside it
 * while it waits and shrinks the object, and destroys the object at the end.
 */
#include "game/ui/Instructions.h"

#include "engine/core/Time.h"
#include "game/frame/Vectorx.h"

namespace velo {

Routine Instructions::Move(Ref<Object> from, Ref<Object> to, float length) {
    for (float timer = 0; timer < length; timer += Time::Delta()) {
        // A length of 0 skips the loop, so this never divides by zero.
        const float t = timer / length;
        Owner().SetPosition(Vector3x::Berp(from->Position(), to->Position(), t));
        Owner().SetRotation(Slerp(from->Rotation(), to->Rotation(), t));
        co_await NextFrame();
    }
}

Routine Instructions::Rock() {
    for (int cycle = 0; cycle < 2; ++cycle) {
        co_await Move(leftRotTransform, rightRotTransform, 1);
        co_await Move(rightRotTransform, leftRotTransform, 1);
    }
}

Routine Instructions::Sequence() {
    co_await Move(offscreenTransform, centerTransform, 1);
    co_await Move(centerTransform, leftRotTransform, 0.5f);
    // Started and not awaited, so that it overlaps what follows: its four legs take 4 s, but the
    // wait of 2 s and the shrinking of 1 s end it after about three.
    StartRoutine(Rock());
    co_await Seconds(2);
    const Vec3 scale = Owner().LocalScale();
    for (float timer = 0; timer < 1; timer += Time::Delta()) {
        Owner().SetLocalScale(Lerp(scale, Vec3{0}, timer));
        co_await NextFrame();
    }
    Owner().Destroy();
}

}  // namespace velo
