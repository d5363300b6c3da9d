#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/window/InputEvent.h"

namespace velo {

struct PixelSize {
    int width = 1280, height = 720;

    bool operator==(const PixelSize&) const = default;
};

/// The window, with an OpenGL ES 3.0 context that is current for as long as it lives. Its framebuffer has 24 bits of
/// depth and 8 of stencil; the renderer smooths edges in buffers of its own. There is one at a time.
///
/// A test that draws needs only `Window window({.size = {320, 180}, .offscreen = true});`.
class Window {
public:
    struct Settings {
        std::string title;
        PixelSize size;
        bool fullscreen = false;
        bool offscreen = false;  ///< Needs no display, and reports no input.
    };

    /// Throws `std::runtime_error`, with a line for the player, when there is no display or no usable GL.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Of the framebuffer: on a high-density screen, more than was asked for.
    PixelSize Size() const;
    /// The context and everything in it are kept.
    void Resize(PixelSize size);

    /// The input since the last call. While the window is minimised, this sleeps until something happens.
    std::vector<InputEvent> Poll();
    bool Minimised() const;
    bool CloseRequested() const;
    /// Whether typed characters are reported; where there is an on-screen keyboard, this shows it.
    void SetTyping(bool typing);

    /// Shows the frame, and returns when the display is ready for the next.
    void Present();

private:
    struct State;

    std::unique_ptr<State> state_;
};

int SystemMemoryMb();

}  // namespace velo
