/*
 * Finds the menu item under a press with a physics ray, and animates items through their scale.
 * Separate routines pop an item in, shrink it away, grow it under a touch and set it back, all
 * working from the scale kept at creation. Showing, hiding and the input methods stop earlier
 * routines before they start their own.
 */
#include "game/screens/MenuText.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/frame/Mathfx.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/GameCamera.h"
#include "game/screens/TitleManager.h"
#include "game/ui/DialogManager.h"

namespace velo {
namespace {

constexpr float kSpeck = 0.001f;

}  // namespace

Ref<MenuText> MenuText::At(Vec2 pixel) {
    if (DialogManager::IsVisible()) return nullptr;
    const Ray ray = GameCamera::i()->MainCamera()->ScreenPointToRay(pixel);
    // The mask limits the ray to the menu's layer, so other colliders in front do not block an
    // item.
    const auto hit = PhysicsSystem::Current().Raycast(ray, PhysicsSystem::kUnlimited, MaskOf(PhysicsManager::MenuText));
    return hit ? hit->collider->Owner().Get<MenuText>() : nullptr;
}

void MenuText::OnCreate() {
    collider_ = GetComponent<Collider>();
    renderer_ = GetComponent<Renderer>();
    startScale_ = Owner().LocalScale();
    SetDrawn(false);
    collider_->SetEnabled(false);
}

void MenuText::SetDrawn(bool drawn) {
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>()) renderer->SetEnabled(drawn);
}

// Depth keeps its start value: a share of 1.25 turns a scale of (2, 1, 1) into (2.5, 1.25, 1).
void MenuText::Scale(float share) { Owner().SetLocalScale(startScale_ * Vec3{share, share, 1}); }

void MenuText::Show() {
    for (const char* name : {"ShowHelper", "GrowHelper", "HideHelper"}) StopRoutine(name);
    visible_ = true;
    touching_ = false;
    StartRoutine("ShowHelper", ShowHelper());
}

Routine MenuText::ShowHelper() {
    constexpr float kLength = 0.5f;
    co_await NextFrame();
    co_await NextFrame();
    SetDrawn(true);
    collider_->SetEnabled(true);
    TitleManager::i()->showCrumb.Play();
    for (float timer = 0; timer < kLength; timer += Time::Delta()) {
        Scale(Mathfx::Berp(kSpeck, 1, timer / kLength));
        co_await NextFrame();
    }
    // The loop ends before the curve is evaluated at its end, so the exact size is set here.
    Scale(1);
}

void MenuText::Hide() {
    // An item still in its two-frame wait is not drawn yet, so the call is ignored. One already
    // shrinking has its collider off, so a second call does not restart it.
    if (!renderer_->Enabled() || !collider_->Enabled()) return;
    StopAllRoutines();
    visible_ = touching_ = false;
    StartRoutine("HideHelper", HideHelper());
}

Routine MenuText::HideHelper() {
    // Switched off before the shrinking starts, so a vanishing item can no longer be hit.
    collider_->SetEnabled(false);
    for (float timer = 0; timer < kHideSeconds; timer += Time::Delta()) {
        Scale(Lerp(1, kSpeck, timer / kHideSeconds));
        co_await NextFrame();
    }
    SetDrawn(false);
}

void MenuText::InputDown() {
    // Repeated calls during one touch return here, so the growth is not started over.
    if (std::exchange(touching_, true)) return;
    StopRoutine("ShrinkHelper");
    StartRoutine("GrowHelper", GrowHelper());
}

Routine MenuText::GrowHelper() {
    constexpr float kLength = 0.15f;
    for (float timer = 0; timer < kLength; timer += Time::Delta()) {
        Scale(Mathfx::Berp(1, 1.25f, timer / kLength));
        co_await NextFrame();
    }
}

void MenuText::InputUp() {
    if (!std::exchange(touching_, false)) return;
    StopRoutine("GrowHelper");
    StartRoutine("ShrinkHelper", ShrinkHelper());
}

Routine MenuText::ShrinkHelper() {
    co_await NextFrame();
    Scale(1);
}

}  // namespace velo
