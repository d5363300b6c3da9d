#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/window/InputEvent.h"

union SDL_Event;
struct SDL_Window;

namespace velo {

/// The window's keyboard, mouse, touch screen, pads and accelerometer. All pads act as one.
class Devices {
public:
    Devices();
    ~Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    /// Appends what one of the window library's events means for the game, if anything.
    void Translate(const SDL_Event& event, SDL_Window& window, std::vector<InputEvent>& out);
    /// Before the events that were waiting since the last frame.
    void BeginPoll() { regainingFocus_ = false; }

private:
    struct Handles;

    void TranslatePad(const SDL_Event& event, std::vector<InputEvent>& out);
    void SetPadButton(PadButton button, bool down, std::vector<InputEvent>& out);
    PadListEvent ListPads() const;

    std::unique_ptr<Handles> handles_;
    std::array<bool, kPadButtonCount> padButtons_{};
    PadStickEvent stick_{};
    bool mouseDown_ = false;
    /// The window came back into focus among this poll's events. The window library lets go of every key when focus
    /// goes, and reports the keys that are still held as pressed right after the focus returns.
    bool regainingFocus_ = false;
};

}  // namespace velo
