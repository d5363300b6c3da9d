#pragma once

union SDL_Event;
struct SDL_Window;

namespace velo {

/// Whether a desktop window fills the screen, as its window manager has it. The manager's own key or menu can switch
/// that behind the window library's back, whose flags then go on saying what it last asked for; so on X11 the state is
/// read from the manager's record of the window whenever that changes, and elsewhere taken from the library.
class ScreenFilling {
public:
    explicit ScreenFilling(SDL_Window& window);

    bool Fullscreen() const { return fullscreen_; }
    /// Watches the library's events for a change of the window's state.
    void Handle(const SDL_Event& event);
    /// Asks for full screen at the desktop's own resolution, or for a window.
    void Set(bool fullscreen);

private:
    void Refresh();

    SDL_Window& window_;
    bool fullscreen_ = false;
};

}  // namespace velo
