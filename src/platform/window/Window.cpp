/*
 * Opens the window with its GL context, gathers the input and paces the frames. Window::State owns
 * the library, the window, the context and the devices, and its order of members decides the order
 * of their end. Poll shows each event first to State, for closing and F11, and then to Devices,
 * which translates it. An off-screen window has neither devices nor a ScreenFilling, so it reports
 * no input and Present does not pace it. The Display functions reach the desktop window through
 * two pointers that are set while it lives.
 */
#include "platform/window/Window.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/window/Devices.h"
#include "platform/window/Display.h"
#include "platform/window/ScreenFilling.h"

namespace velo {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The longest that one Poll sleeps, so a minimised game still gets round its loop about four times
// a second.
constexpr int kMinimisedWaitMilliseconds = 250;
constexpr PixelSize kSmallest{320, 180};

// Both stay null for an off-screen window, and the Display functions then do nothing.
SDL_Window* desktopWindow = nullptr;
ScreenFilling* desktopFilling = nullptr;

// A variable that is set but empty counts as missing.
bool HasVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// Keeps the window library running.
struct Video {
    explicit Video(bool offscreen) {
        if (offscreen) {
            // At a lower priority, an SDL_VIDEODRIVER in the environment would win over this hint.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // The library would otherwise turn an interrupt signal into a quit event, which Poll
            // never reads for an off-screen window.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // Left to itself the library falls back on drawing off screen, and the game would run unseen.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, HasVariable("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        // The mouse becomes a finger in the engine; an imitation in either direction would count twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window into focus also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
        }
        // On a desktop the library starts with text input switched on; here it waits for
        // SetTyping.
        SDL_StopTextInput();
    }
    ~Video() { SDL_Quit(); }
};

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextHandle = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

// The handle is empty when the library fails, which both callers check.
WindowHandle OpenHidden(const std::string& title, PixelSize size) {
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    return {
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags),
        SDL_DestroyWindow};
}

}  // namespace

struct Window::State {
    explicit State(const Settings& wanted) : settings(wanted), video(wanted.offscreen) {}

    bool Open() {
        // The attributes have to be set before the window is created, since its pixel format is
        // chosen then.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = OpenHidden(settings.title, settings.size);
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        return context != nullptr;
    }

    void Handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) closeRequested = true;
        // This comes before the F11 check, so that the switch starts from the latest known state.
        // Repeats are left out there, or a held key would flip the window back and forth.
        if (filling) filling->Handle(event);
        if (filling && event.type == SDL_KEYDOWN && !event.key.repeat &&
            event.key.keysym.scancode == SDL_SCANCODE_F11) {
            filling->Set(!filling->Fullscreen());
        }
    }

    bool Has(Uint32 flags) const { return (SDL_GetWindowFlags(window.get()) & flags) != 0; }

    SteadyClock::duration RefreshPeriod() const {
        // Zeroed, so that a failed query looks like an unknown rate and falls back on 60 Hz, a
        // period of 16666 microseconds.
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
        return std::chrono::microseconds(1'000'000 / (mode.refresh_rate > 0 ? mode.refresh_rate : 60));
    }

    Settings settings;
    // Members are destroyed in reverse order, so the devices, the context and the window go before
    // this shuts the library down. Keep it ahead of them.
    Video video;
    WindowHandle window{nullptr, SDL_DestroyWindow};
    ContextHandle context{nullptr, SDL_GL_DeleteContext};
    std::optional<Devices> devices;
    std::optional<ScreenFilling> filling;
    SteadyClock::time_point lastPresent;
    bool closeRequested = false;
};

Window::Window(const Settings& settings) : state_(std::make_unique<State>(settings)) {
    if (!state_->Open()) throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
    if (settings.offscreen) return;

    // The pointers must be set before ShowFullscreen, which does nothing without them. The window
    // is still hidden at that point, so it is set up before the player sees it.
    desktopWindow = state_->window.get();
    desktopFilling = &state_->filling.emplace(*desktopWindow);
    SDL_SetWindowMinimumSize(desktopWindow, kSmallest.width, kSmallest.height);
    if (settings.fullscreen) Display::ShowFullscreen();
    SDL_ShowWindow(desktopWindow);
    // A driver may refuse this; Present keeps the pace by itself then.
    SDL_GL_SetSwapInterval(1);
    state_->devices.emplace();
}

Window::~Window() {
    // The members go only after this body, so Display never sees a pointer to a destroyed window.
    desktopWindow = nullptr;
    desktopFilling = nullptr;
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(state_->window.get(), &size.width, &size.height);
    return size;
}

void Window::Resize(PixelSize size) {
    if (!state_->settings.offscreen) return SDL_SetWindowSize(state_->window.get(), size.width, size.height);
    // An off-screen surface cannot change its size, so the context moves to a new one.
    WindowHandle resized = OpenHidden(state_->settings.title, size);
    // A failure here leaves the old window in place, and the new one is destroyed as the exception
    // leaves.
    if (!resized || SDL_GL_MakeCurrent(resized.get(), state_->context.get()) != 0) {
        throw std::runtime_error(fmt::format("cannot draw at {}x{} ({})", size.width, size.height, SDL_GetError()));
    }
    // This destroys the old window, which is why the context had to move first.
    state_->window = std::move(resized);
}

// Off screen there are no devices, so the answer is false without asking the library.
bool Window::Minimised() const { return state_->devices && state_->Has(SDL_WINDOW_MINIMIZED); }
bool Window::CloseRequested() const { return state_->closeRequested; }

std::vector<InputEvent> Window::Poll() {
    std::vector<InputEvent> events;
    if (!state_->devices) return events;
    // With a null event the library only waits and leaves what arrived in the queue, for the loop
    // below to read.
    if (Minimised()) SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
    state_->devices->BeginPoll();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        state_->Handle(event);
        state_->devices->Translate(event, *state_->window, events);
    }
    return events;
}

void Window::SetTyping(bool typing) {
    // Repeating the current choice costs nothing, so this may be called every frame.
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Present() {
    SDL_GL_SwapWindow(state_->window.get());
    if (state_->settings.offscreen) return;
    // A swap does not wait on every driver, nor while the window is covered. The margin leaves a swap that does wait
    // in charge of the pace.
    std::this_thread::sleep_until(state_->lastPresent + state_->RefreshPeriod() * 9 / 10);
    // Taken after the sleep, so a late frame is not made up for by shorter ones. At 60 Hz the next
    // Present returns about 15 ms after this at the earliest.
    state_->lastPresent = SteadyClock::now();
}

bool Display::Fullscreen() { return desktopFilling && desktopFilling->Fullscreen(); }

void Display::ShowFullscreen() {
    if (desktopFilling) desktopFilling->Set(true);
}

void Display::ShowWindowed(PixelSize size) {
    if (!desktopFilling) return;
    desktopFilling->Set(false);
    SDL_SetWindowSize(desktopWindow, size.width, size.height);
}

int SystemMemoryMb() { return SDL_GetSystemRAM(); }

}  // namespace velo
