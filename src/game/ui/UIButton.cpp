/*
 * Drives a button by one routine, `HandleInput`. Showing the button or switching its input on
 * starts the routine; hiding it or switching input off stops it. The routine waits for a press
 * that begins on the button, passes each frame of it to `FollowPress`, and ends it in `InputUp`,
 * which sends the click. `RestartInput` clears what a press that was cut short left behind.
 */
#include "game/ui/UIButton.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Renderer.h"
#include "game/frame/Inputx.h"
#include "game/frame/PhysicsManager.h"
#include "game/frame/Utilityx.h"
#include "game/ui/UICamera.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

/// Real seconds for which a button that has just appeared ignores the tap that brought it up.
constexpr float kDeafSeconds = 0.2f;

UIButton* FindOrLog(std::string_view name) {
    const Ref<Object> object = World::Current().Find(name);
    UIButton* button = object ? object->Get<UIButton>().Get() : nullptr;
    if (!object) {
        Log::Info("Couldn't find button named: {}", name);
    } else if (!button) {
        Log::Info("Couldn't find button component on: {}", name);
    }
    return button;
}

void SetPresent(Object& button, bool present) {
    Utilityx::SetVisibility(button, present);
    Utilityx::SetCollider(button, present);
}

}  // namespace

void UIButton::OnCreate() {
    rend_ = GetComponent<Renderer>();
    // A screen above it may have shown it already.
    SetPresent(Owner(), visible_);
}

void UIButton::OnEnable() {
    // The input routine ended when the object was deactivated.
    if (visible_ || showOnEnable) Show();
}

void UIButton::OnStart() {
    if (!raycastCamera_) raycastCamera_ = UICamera::Tagged();
}

void UIButton::Show() {
    visible_ = true;
    // A repeated show leaves a running routine alone, so it does not cut a press short.
    if (!RoutineRunning("HandleInput")) RestartInput();
    SetPresent(Owner(), true);
    Owner().Broadcast("ShowButton");
}

void UIButton::Hide(bool /*immediately*/) {
    // A press under way leaves `clicking_` set; the next `RestartInput` clears it and puts the
    // normal look back.
    StopAllRoutines();
    SetPresent(Owner(), false);
    visible_ = false;
    Owner().Broadcast("HideButton");
}

void UIButton::SetAcceptsInput(bool accept) {
    const Look look = accept ? kNormal : kDisabled;
    // Comes before the look is set: restarting the input may put the normal look back, and the
    // disabled one must win.
    SetAcceptsInputOnly(accept);
    if (!rend_) return;
    // A list counts here only if it has all three entries, even for the normal look.
    if (textures.size() > kDisabled) rend_->OwnMaterial().SetMainTexture(textures[look]);
    if (colors.size() > kDisabled) Utilityx::SetColor(Owner(), colors[look]);
}

void UIButton::SetAcceptsInputOnly(bool accept) {
    acceptsInput_ = accept;
    // A hidden button only remembers the choice; `Show` starts the routine by it.
    if (!visible_) return;
    StopAllRoutines();
    RestartInput();
}

void UIButton::RestartInput() {
    // A press that was cut short must not end as a click at the next touch.
    if (std::exchange(clicking_, false)) SetLook(kNormal);
    // Stays false through the deaf time, until `AwaitPresses` sets it.
    listening_ = false;
    // On an inactive object nothing starts; `OnEnable` calls `Show` again, which does it then.
    if (acceptsInput_ && Owner().ActiveInHierarchy()) StartRoutine("HandleInput", HandleInput());
}

void UIButton::SetLook(Look look) {
    if (textures.size() > look && rend_) rend_->OwnMaterial().SetMainTexture(textures[look]);
    if (colors.size() > look) Utilityx::SetColor(Owner(), colors[look]);
}

Routine UIButton::HandleInput() {
    co_await RealSeconds(kDeafSeconds);
    co_await AwaitPresses();
}

Routine UIButton::AwaitPresses() {
    listening_ = true;
    while (true) {
        if (!Inputx::InputDownStart() || !UnderPointer()) {
            co_await NextFrame();
            continue;
        }
        const Vec2 start = Inputx::InputPosition();
        bool following = true;
        // A press ends when it is given up, when it is released, or when a new touch starts. In
        // the last case the outer loop looks at the new touch in the same frame.
        do {
            following = FollowPress(UnderPointer(), Inputx::InputPosition() - start);
            co_await NextFrame();
        } while (following && Inputx::InputDown() && !Inputx::InputDownStart());
        // Still set if the last followed frame was over the button. Sliding off has already called
        // `InputUp(false)` and cleared it, and sliding back on sets it again.
        if (clicking_) InputUp(true);
        // The click's handler has hidden or restarted the button.
        if (!Listening()) co_return;
    }
}

bool UIButton::FollowPress(bool over, Vec2 /*travel*/) {
    if (over) {
        InputDown();
    } else if (clicking_) {
        InputUp(false);
    }
    return true;
}

bool UIButton::UnderPointer() const {
    if (!raycastCamera_ || Input::Touches().front().phase == TouchPhase::Canceled) return false;
    // The nearest collider on the button's layer takes the press, so another one in front of the
    // button blocks it.
    return ObjectAt(*raycastCamera_, Inputx::InputPosition(), Owner().Layer()) == &Owner();
}

void UIButton::InputDown() {
    SetLook(kPressed);
    clicking_ = true;
}

void UIButton::InputUp(bool finished) {
    SetLook(kNormal);
    // Cleared before the message goes out, so that a handler that restarts the input finds no
    // press to undo.
    clicking_ = false;
    if (finished && target) {
        target->Send(messageName, Ref<Component>(this));
        buttonCrumb.Play();
    }
    Owner().Broadcast("ClickedButton");
}

void UIButton::Show(std::string_view name) {
    if (UIButton* button = FindOrLog(name)) button->Show();
}

void UIButton::Hide(std::string_view name) {
    if (UIButton* button = FindOrLog(name)) button->Hide(true);
}

Ref<UIButton> UIButton::Find(std::string_view name) {
    const Ref<Object> object = World::Current().Find(name);
    return object ? object->Get<UIButton>() : nullptr;
}

void UIButton::ShowRecursively(Object& root, bool enabled) {
    for (UIButton* button : root.GetAllInChildren<UIButton>(Search::IncludeInactive)) {
        // A button on an inactive object is only marked visible for now, and begins to listen once
        // it is enabled.
        enabled ? button->Show() : button->Hide(true);
    }
}

Object* UIButton::ObjectAt(const Camera& camera, Vec2 pixel, int layer) {
    const auto hit =
        PhysicsSystem::Current().Raycast(camera.ScreenPointToRay(pixel), PhysicsSystem::kUnlimited, MaskOf(layer));
    return hit ? &hit->collider->Owner() : nullptr;
}

}  // namespace velo
