#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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
    void BeginPoll() { releasedInThisPoll_.clear(); }

private:
    struct Handles;

    void TranslatePad(const SDL_Event& event, std::vector<InputEvent>& out);
    void SetPadButton(PadButton button, bool down, std::vector<InputEvent>& out);
    /// Whether a key reported down at that time goes on with a press from before the focus went.
    bool Resumes(Key key, std::uint32_t at);
    PadListEvent ListPads() const;

    std::unique_ptr<Handles> handles_;
    std::array<bool, kPadButtonCount> padButtons_{};
    PadStickEvent stick_{};
    bool mouseDown_ = false;
    /// The window library lets go of every held key as the focus goes, in the same poll, and reports those still held
    /// as pressed again soon after it comes back. Those are the old presses going on.
    std::vector<Key> releasedInThisPoll_, heldAsFocusWent_;
    std::optional<std::uint32_t> focusReturnedAt_;  ///< The window library's milliseconds.
};

}  // namespace velo
