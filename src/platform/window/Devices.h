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

private:
    struct Handles;

    void TranslatePad(const SDL_Event& event, std::vector<InputEvent>& out);
    void SetPadButton(PadButton button, bool down, std::vector<InputEvent>& out);
    PadListEvent ListPads() const;

    std::unique_ptr<Handles> handles_;
    std::array<bool, kPadButtonCount> padButtons_{};
    PadStickEvent stick_{};
    bool mouseDown_ = false;
};

}  // namespace velo
