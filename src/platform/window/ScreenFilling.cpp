#include "platform/window/ScreenFilling.h"

#include <algorithm>
#include <optional>
#include <span>

#include <SDL.h>
#include <SDL_syswm.h>
// Last: it defines words such as `None` and `Status` as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace velo {
namespace {

bool LibraryBelievesFullscreen(SDL_Window& window) {
    return (SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN) != 0;
}

std::optional<SDL_SysWMinfo> SystemInfo(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info)) return std::nullopt;
    return info;
}

/// The atoms of a property that holds a list of them; none when it is missing.
template <class Use>
auto WithAtoms(::Display* display, ::Window window, const char* name, Use use) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    const bool read = XGetWindowProperty(display, window, property, 0, 64, False, AnyPropertyType, &type, &format,
                                         &count, &after, &data) == Success;
    // A list of 32-bit values comes as longs.
    const std::span atoms(read && data && format == 32 ? reinterpret_cast<const Atom*>(data) : nullptr,
                          read && data && format == 32 ? count : 0);
    const auto result = use(type == XA_ATOM || type == XA_WINDOW ? atoms : std::span<const Atom>{});
    if (data) XFree(data);
    return result;
}

/// Empty where no manager of the standard window states looks after the window, as on Wayland or on a bare X server.
std::optional<bool> ManagerSaysFullscreen(SDL_Window& window) {
    const std::optional<SDL_SysWMinfo> info = SystemInfo(window);
    if (!info || info->subsystem != SDL_SYSWM_X11) return std::nullopt;
    ::Display* display = info->info.x11.display;
    const bool managed = WithAtoms(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK",
                                   [](std::span<const Atom> found) { return !found.empty(); });
    if (!managed) return std::nullopt;
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    return WithAtoms(display, info->info.x11.window, "_NET_WM_STATE",
                     [fullscreen](std::span<const Atom> states) { return std::ranges::count(states, fullscreen) > 0; });
}

}  // namespace

ScreenFilling::ScreenFilling(SDL_Window& window) : window_(window) {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    Refresh();
}

void ScreenFilling::Handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT) return Refresh();
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x11 = event.syswm.msg->msg.x11.event;
    if (x11.type != PropertyNotify) return;
    if (x11.xproperty.atom == XInternAtom(x11.xproperty.display, "_NET_WM_STATE", True)) Refresh();
}

void ScreenFilling::Refresh() {
    fullscreen_ = ManagerSaysFullscreen(window_).value_or(LibraryBelievesFullscreen(window_));
}

void ScreenFilling::Set(bool fullscreen) {
    // The library asks the manager for nothing that it believes done already: where the manager changed the state
    // behind its back, it is first told the state as it stands.
    if (LibraryBelievesFullscreen(window_) == fullscreen)
        SDL_SetWindowFullscreen(&window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_SetWindowFullscreen(&window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Refresh();
}

}  // namespace velo
