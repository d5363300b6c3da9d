#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/input/InputState.h"
#include "engine/scene/System.h"

namespace velo {

/// Turns the devices' events into each frame's `Input`, and the desktop into a phone: the mouse becomes a finger, keys
/// and stick become tilt. It is the world's first system.
class InputSystem : public System {
public:
    InputSystem();
    ~InputSystem() override;

    static InputSystem& Current() { return *current_; }
    static const InputState& State();

    /// The way in for the window, the test driver and tests alike: `Push(MouseEvent{640, 360, true})`. Events take
    /// effect in order, from the next frame on; one that would hide an earlier one waits a frame longer.
    void Push(InputEvent event) { queue_.push_back(std::move(event)); }
    /// Cancels every touch and lets go of every key and button in the next frame.
    void ReleaseAll();

    void BeginFrame() override;

private:
    // Each is false when the event has to wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const TextEvent& event);
    bool Apply(const MouseEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const FingerEvent& event);
    bool Apply(const AccelerometerEvent& event);
    bool Apply(const PadButtonEvent& event);
    bool Apply(const PadStickEvent& event);
    bool Apply(const PadListEvent& event);

    void AgeState();
    void Release();
    bool BeginTouch(long long device, Vec2 position);
    Touch* FindTouch(int fingerId);
    void UpdateTilt();

    static inline InputSystem* current_ = nullptr;

    InputState state_;
    std::deque<InputEvent> queue_;
    std::map<long long, int> fingerIds_;  ///< Of the fingers that are down, by the device's number.
    std::optional<int> pointerFinger_;
    Vec3 sensor_;
    float keyTilt_ = 0;
    bool releasing_ = false;
};

}  // namespace velo
