/*
 * Makes a tyre swell and settle when it is touched. HandleInput checks the pointer each frame and
 * starts TouchTire, then takes no further touch until that bounce has ended. The two run as
 * separate routines, and share the object's scale.
 */
#include "game/screens/TitleTire.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "game/frame/Inputx.h"
#include "game/frame/Mathfx.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/GameCamera.h"

namespace velo {
namespace {

constexpr float kBounceSeconds = 0.5f;

}  // namespace

bool TitleTire::UnderPointer() const {
    const Ray ray = GameCamera::i()->MainCamera()->ScreenPointToRay(Inputx::InputPosition());
    const auto hit = PhysicsSystem::Current().Raycast(ray, PhysicsSystem::kUnlimited, MaskOf(PhysicsManager::Default));
    return hit && hit->collider->Owner().Get<TitleTire>();
}

Routine TitleTire::HandleInput() {
    while (true) {
        co_await NextFrame();
        if (!Inputx::InputDown() || !UnderPointer()) continue;
        StartRoutine("TouchTire", TouchTire());
        co_await Seconds(kBounceSeconds);
        // The bounce must have put the scale back before the next one reads it.
        while (RoutineRunning("TouchTire")) co_await NextFrame();
    }
}

Routine TitleTire::TouchTire() {
    const Vec3 startScale = Owner().LocalScale();
    bumpCrumb.Play();
    for (float timer = 0; timer < kBounceSeconds; timer += Time::Delta()) {
        // The factor starts at 1.5 and heads for 1; after 0.25 seconds the share passed in is 0.5.
        Owner().SetLocalScale(startScale * Mathfx::Berp(1.5f, 1, timer / kBounceSeconds));
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the end, so the resting scale is set exactly.
    // Otherwise the error would carry into the next bounce, which starts from this scale.
    Owner().SetLocalScale(startScale);
}

}  // namespace velo
