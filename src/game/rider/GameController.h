#pragma once

#include "engine/input/Input.h"
#include "game/frame/SingletonScript.h"

namespace velo {

/// Watches for a game pad, and reads it while there is one.
class GameController : public SingletonScript<GameController> {
public:
    /// Up to a second out of date.
    bool IsConnected() const { return connected_; }

    bool GetButton(std::string_view name) const { return connected_ && Input::ButtonHeld(name); }
    bool GetButtonDown(std::string_view name) const { return connected_ && Input::ButtonDown(name); }
    bool GetButtonUp(std::string_view name) const { return connected_ && Input::ButtonUp(name); }
    float GetHorizontalAxis() const { return connected_ ? Input::Axis("Horizontal") : 0; }
    float GetVerticalAxis() const { return connected_ ? Input::Axis("Vertical") : 0; }

private:
    void OnCreate() override { StartRoutine(WatchHelper()); }

    Routine WatchHelper() {
        while (true) {
            connected_ = !Input::JoystickNames().empty();
            co_await Seconds(1);
        }
    }

    bool connected_ = false;
};

}  // namespace velo
