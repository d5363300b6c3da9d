/*
 * Queues device events and applies them to one InputState at the start of each frame. BeginFrame
 * first turns the current state into the last frame's, then carries out a pending release, then
 * applies events until one refuses, and finally works out the tilt from the result. A refused
 * event stays at the head of the queue and holds back those behind it, so their order is kept.
 * Mouse events pass through the same path as fingers.
 */
#include "engine/input/InputSystem.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/input/TextEntry.h"

namespace velo {
namespace {

// Stands for the mouse among the device numbers of the fingers.
constexpr long long kMouseDevice = std::numeric_limits<long long>::min();

/// What a held key or a stick at its stop tilts by, in g.
constexpr float kFullTilt = 0.9f;
/// Seconds from level to full tilt: a tap nudges the bike, a hold swerves it.
constexpr float kLeanSeconds = 0.25f;
/// Seconds back to level: quicker, so that the bike stops where the key was let go.
constexpr float kLevelSeconds = 0.1f;
constexpr float kStickDeadZone = 0.15f;

// Stretches the range beyond the dead zone back to 0..1, so the stick does not jump at its edge:
// 0.575 gives 0.5, and -0.575 gives -0.5.
float WithoutDeadZone(float axis) { return std::copysign(InverseLerp(kStickDeadZone, 1, std::abs(axis)), axis); }

}  // namespace

InputSystem::InputSystem() { current_ = this; }

InputSystem::~InputSystem() {
    // The text entry is static and would otherwise stay active after the system is gone.
    TextEntry::Close();
    current_ = nullptr;
}

const InputState& InputSystem::State() {
    static const InputState untouched;
    return current_ ? current_->state_ : untouched;
}

void InputSystem::ReleaseAll() { releasing_ = true; }

void InputSystem::BeginFrame() {
    ++state_.frame;
    AgeState();
    // Comes after AgeState, so that wasHeld still tells of the press and Up is true in this frame.
    if (std::exchange(releasing_, false)) Release();
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue_.empty() && std::visit(apply, queue_.front())) queue_.pop_front();
    UpdateTilt();
}

void InputSystem::AgeState() {
    std::erase_if(state_.touches, [](const Touch& touch) { return touch.Lifted(); });
    for (Touch& touch : state_.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    for (auto& key : state_.keys) key.wasHeld = key.held;
    for (auto& button : state_.padButtons) button.wasHeld = button.held;
    state_.pointer.wasHeld = state_.pointer.held;
    state_.wheel = 0;
}

// Cancelled touches stay listed for this frame, and the next AgeState removes them. Their device
// numbers are forgotten at once, so later moves or lifts of those fingers have no effect.
void InputSystem::Release() {
    for (Touch& touch : state_.touches) touch.phase = TouchPhase::Canceled;
    for (auto& key : state_.keys) key.held = false;
    for (auto& button : state_.padButtons) button.held = false;
    state_.pointer.held = false;
    fingerIds_.clear();
    pointerFinger_.reset();
}

bool InputSystem::Apply(const KeyEvent& event) {
    // Only presses go to the text entry. Releases still reach the switches, so a key held when the
    // entry opened does not stay stuck.
    if (event.down && TextEntry::Active()) {
        TextEntry::Press(event.key);
        return true;
    }
    return event.repeat || state_.keys.at(static_cast<size_t>(event.key)).Set(event.down, state_.frame, event.resumed);
}

bool InputSystem::Apply(const TextEvent& event) {
    TextEntry::Type(event.text);
    return true;
}

bool InputSystem::Apply(const MouseEvent& event) {
    // A refusal changes nothing, so the whole event can be applied again in the next frame.
    if (!Apply(FingerEvent{kMouseDevice, event.x, event.y, event.down})) return false;
    // The mouse also points while it touches nothing; but a release is seen where it happened.
    if (!pointerFinger_ && !state_.pointer.Up()) state_.pointerPosition = {event.x, event.y};
    return true;
}

bool InputSystem::Apply(const FingerEvent& event) {
    const Vec2 position{event.x, event.y};
    const auto known = fingerIds_.find(event.device);
    // A finger that is not known to be down can only come down; its hovering or lifting is
    // dropped.
    if (known == fingerIds_.end()) return !event.down || BeginTouch(event.device, position);

    // Never null: a number leaves fingerIds_ when its touch is lifted, and only lifted touches are
    // removed from the list.
    Touch& touch = *FindTouch(known->second);
    // Keeps Began visible for one whole frame. A tap that comes down and lifts between two frames
    // ends in the second.
    if (touch.phase == TouchPhase::Began) return false;
    if (position != touch.position) touch.phase = TouchPhase::Moved;
    // Several moves in one frame add up: from 10 to 13 and then to 18 gives 8.
    touch.delta += position - touch.position;
    touch.position = position;
    if (pointerFinger_ == touch.fingerId) state_.pointerPosition = position;
    if (event.down) return true;

    touch.phase = TouchPhase::Ended;
    fingerIds_.erase(known);
    if (pointerFinger_ == touch.fingerId) {
        state_.pointer.held = false;
        pointerFinger_.reset();
    }
    return true;
}

bool InputSystem::BeginTouch(long long device, Vec2 position) {
    // A finger lifted in this frame is still listed, so its number is not free until the next.
    int id = 0;
    while (FindTouch(id)) ++id;
    if (fingerIds_.empty()) {
        // Asked before anything is recorded. It refuses when the pointer went up in this same
        // frame, and the touch then begins in the next one.
        if (!state_.pointer.Set(true, state_.frame)) return false;
        pointerFinger_ = id;
        state_.pointerPosition = position;
    }
    fingerIds_[device] = id;
    state_.touches.push_back({id, TouchPhase::Began, position, {}, state_.frame});
    TextEntry::Close();
    return true;
}

Touch* InputSystem::FindTouch(int fingerId) {
    const auto found = std::ranges::find(state_.touches, fingerId, &Touch::fingerId);
    return found == state_.touches.end() ? nullptr : &*found;
}

bool InputSystem::Apply(const WheelEvent& event) {
    state_.wheel += event.notches;
    return true;
}

bool InputSystem::Apply(const AccelerometerEvent& event) {
    // Kept apart from the state, because UpdateTilt adds the tilt by hand to it afresh each frame.
    sensor_ = {event.x, event.y, event.z};
    return true;
}

bool InputSystem::Apply(const PadButtonEvent& event) {
    return state_.padButtons[static_cast<size_t>(event.button)].Set(event.down, state_.frame);
}

bool InputSystem::Apply(const PadStickEvent& event) {
    state_.stick = {WithoutDeadZone(event.x), WithoutDeadZone(event.y)};
    return true;
}

bool InputSystem::Apply(const PadListEvent& event) {
    state_.padNames = event.names;
    return true;
}

void InputSystem::UpdateTilt() {
    const bool left = Input::KeyHeld(Key::Left) || Input::KeyHeld(Key::A);
    const bool right = Input::KeyHeld(Key::Right) || Input::KeyHeld(Key::D);
    const float target = static_cast<float>(right - left);
    // Steering against the present tilt first returns to level at the quicker rate, and then leans
    // the other way. Left and right together cancel out.
    const bool levelling = target == 0 || target * keyTilt_ < 0;
    // Unscaled time keeps the steering equally quick when the game is slowed down. A frame of 0.02
    // s leans by 0.08 and levels by 0.2.
    keyTilt_ = MoveTowards(keyTilt_, levelling ? 0 : target,
                           Time::UnscaledDelta() / (levelling ? kLevelSeconds : kLeanSeconds));

    // Keys and stick are limited together before scaling, so using both tilts no further than one
    // at its stop. The sensor is added afterwards: 0.3 and 0.9 give 1, not 1.2.
    const float byHand = Clamp(keyTilt_ + state_.stick.x, -1.f, 1.f) * kFullTilt;
    state_.acceleration = WithX(sensor_, Clamp(sensor_.x + byHand, -1.f, 1.f));
}

}  // namespace velo
