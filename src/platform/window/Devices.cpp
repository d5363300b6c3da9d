/*
 * Turns the window library's events into the game's own input events, appended to the caller's
 * list in the order they come. Translate handles keyboard, mouse, touch and sensor, and passes the
 * rest on to TranslatePad. Between calls the object remembers the mouse button, the stick and
 * buttons that all pads share, and the keys let go as the focus went, which Resumes looks up.
 * BeginPoll has to run before each batch of events, because the focus logic takes the list of
 * releases to cover one poll.
 */
#include "platform/window/Devices.h"

#include <algorithm>

#include <SDL.h>

#include "platform/system/Log.h"

namespace velo {
namespace {

// A fraction of the trigger's full travel: with an axis maximum of 32767, readings from 9831 up
// count as pressed.
constexpr float kTriggerPressed = 0.3f;

/// From fractions of the window, counted from its top-left corner.
std::pair<float, float> ToPixels(SDL_Window& window, float across, float down) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(&window, &width, &height);
    // The game counts y from the bottom, so the fraction is turned over: in a framebuffer 720
    // pixels high, 0.25 down becomes y = 540.
    return {across * width, (1 - down) * height};
}

/// The mouse is reported in the desktop's points, which may each cover several pixels.
MouseEvent MouseAt(SDL_Window& window, int pointX, int pointY, bool down) {
    int width = 1, height = 1;
    SDL_GetWindowSize(&window, &width, &height);
    // The half aims at the middle of the point. With 640 points across 1280 pixels, point 0 gives
    // 0.5 / 640 * 1280 = 1, the middle of the two pixels it covers.
    const auto [x, y] = ToPixels(window, (pointX + 0.5f) / width, (pointY + 0.5f) / height);
    return {x, y, down};
}

}  // namespace

// Each handle closes itself, so this must be destroyed while the window library is still running.
struct Devices::Handles {
    std::vector<std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>> pads;
    std::unique_ptr<SDL_Sensor, decltype(&SDL_SensorClose)> accelerometer{nullptr, SDL_SensorClose};
};

Devices::Devices() : handles_(std::make_unique<Handles>()) {
    // Pads that are already connected announce themselves like new ones.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Pads are not available: {}", SDL_GetError());
    // Without sensors there is simply no accelerometer, which is no reason for a warning.
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // Stops at the first accelerometer that opens; one that fails to open leaves the handle empty,
    // and the search goes on.
    for (int index = 0; index < SDL_NumSensors() && !handles_->accelerometer; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) handles_->accelerometer.reset(SDL_SensorOpen(index));
    }
}

// Defined here because the header knows Handles only by name, and a unique_ptr cannot delete an
// incomplete type.
Devices::~Devices() = default;

bool Devices::Resumes(Key key, std::uint32_t at) {
    // The library reports the held keys again within a few of its polls of the focus's return; a key let go while the
    // window was away and pressed anew later than this is a new press.
    constexpr std::uint32_t kResumingMilliseconds = 250;
    const auto held = std::ranges::find(heldAsFocusWent_, key);
    if (held == heldAsFocusWent_.end() || !focusReturnedAt_) return false;
    // An entry is used up by the first press after the return, in time or not, so the next press
    // of that key is a new one.
    heldAsFocusWent_.erase(held);
    // With the focus back at 10000, a press at 10120 resumes and one at 10400 is new. The unsigned
    // difference stays right when the 32-bit counter wraps around in between.
    return at - *focusReturnedAt_ <= kResumingMilliseconds;
}

void Devices::Translate(const SDL_Event& event, SDL_Window& window, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Scancode code = event.key.keysym.scancode;
            // The numbers of Key are the library's scancodes, so a cast is enough, even for keys
            // without a name in Key.
            const Key key = code == SDL_SCANCODE_AC_BACK ? Key::Escape : static_cast<Key>(code);
            const bool down = event.type == SDL_KEYDOWN, repeat = event.key.repeat != 0;
            if (!down) releasedInThisPoll_.push_back(key);
            // Resumes uses up its entry, so it is asked last and only for a first press; a release
            // or a repeat must not reach it.
            out.emplace_back(KeyEvent{key, down, repeat, down && !repeat && Resumes(key, event.key.timestamp)});
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The library's releases come ahead of this event in the same poll, so the list
                // already holds the keys that were down. Clearing the time keeps any press from
                // counting as resumed until the focus is back.
                heldAsFocusWent_ = releasedInThisPoll_;
                focusReturnedAt_.reset();
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusReturnedAt_ = event.window.timestamp;
            break;
        case SDL_TEXTINPUT: out.emplace_back(TextEvent{event.text.text}); break;
        case SDL_MOUSEMOTION: out.emplace_back(MouseAt(window, event.motion.x, event.motion.y, mouseDown_)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            out.emplace_back(MouseAt(window, event.button.x, event.button.y, mouseDown_));
            break;
        case SDL_MOUSEWHEEL: out.emplace_back(WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A laptop's touch pad has fingers too, but they only move the mouse.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            const auto [x, y] = ToPixels(window, event.tfinger.x, event.tfinger.y);
            out.emplace_back(FingerEvent{event.tfinger.fingerId, x, y, event.type != SDL_FINGERUP});
            break;
        }
        case SDL_SENSORUPDATE: {
            // The sensor reports the force that holds the device up; the game wants the pull of gravity.
            const float* force = event.sensor.data;
            // The minus turns the holding force into the pull: a device lying on its back reports
            // about +9.8 along z, which becomes -1.
            constexpr float kScale = -1 / SDL_STANDARD_GRAVITY;
            out.emplace_back(AccelerometerEvent{force[0] * kScale, force[1] * kScale, force[2] * kScale});
            break;
        }
        default: TranslatePad(event, out);
    }
}

void Devices::TranslatePad(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is an index among the connected devices, as opening needs. On removal
            // it is an instance number instead, so that case looks for handles that are no longer
            // attached.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                handles_->pads.emplace_back(pad, SDL_GameControllerClose);
                out.emplace_back(ListPads());
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // The library has already centred its stick and released its buttons.
            std::erase_if(handles_->pads, [](const auto& pad) { return !SDL_GameControllerGetAttached(pad.get()); });
            out.emplace_back(ListPads());
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) SetPadButton(PadButton::A, down, out);
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B) SetPadButton(PadButton::B, down, out);
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) out.emplace_back(KeyEvent{Key::Escape, down});
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // The axis reaches -32768 but only +32767, so its far end would come out just below -1
            // without the limit.
            const float value = std::max(event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX}, -1.f);
            const bool pressed = value > kTriggerPressed;
            // A single pull sends many readings. SetPadButton reduces them to changes: 0.1, 0.5,
            // 0.8, 0.2 give one press and one release.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) SetPadButton(PadButton::LeftTrigger, pressed, out);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                SetPadButton(PadButton::RightTrigger, pressed, out);
            // An event brings one axis only, so the other keeps its last value. The library counts
            // y downwards, hence the minus for it.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) out.emplace_back(stick_ = {value, stick_.y});
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) out.emplace_back(stick_ = {stick_.x, -value});
            break;
        }
    }
}

// The state belongs to all pads together: a button that one pad already holds is not reported
// again when another presses it.
void Devices::SetPadButton(PadButton button, bool down, std::vector<InputEvent>& out) {
    if (std::exchange(padButtons_[static_cast<size_t>(button)], down) != down)
        out.emplace_back(PadButtonEvent{button, down});
}

PadListEvent Devices::ListPads() const {
    PadListEvent list;
    for (const auto& pad : handles_->pads) {
        // The library may know no name and return null, which must not reach the string.
        const char* name = SDL_GameControllerName(pad.get());
        list.names.emplace_back(name ? name : "Pad");
    }
    return list;
}

}  // namespace velo
