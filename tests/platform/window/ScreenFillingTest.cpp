#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/window/Display.h"
#include "platform/window/Window.h"
// Last: it defines words such as `None` and `Status` as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace velo {
namespace {

using namespace std::chrono_literals;

/// A virtual X server of its own, run by a real window manager that keeps the standard window states.
class ManagedDesktop {
public:
    ManagedDesktop() {
        if (std::system("command -v Xvfb >/dev/null && command -v openbox >/dev/null") != 0) return;
        const Path here = folder_.Location();
        std::system(fmt::format("Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x720x24 3>'{0}/display' >/dev/null "
                                "2>&1 & echo $! >'{0}/server'",
                                here.string())
                        .c_str());
        server_ = std::atoi(ReadFile(here / "server").value_or("0").c_str());
        std::string number;
        for (auto waited = 0ms; waited < 10s && number.find('\n') == std::string::npos; waited += 50ms) {
            std::this_thread::sleep_for(50ms);
            number = ReadFile(here / "display").value_or("");
        }
        if (number.empty()) return;
        name_ = ":" + number.substr(0, number.find('\n'));
        std::system(
            fmt::format("DISPLAY={} openbox >/dev/null 2>&1 & echo $! >'{}/manager'", name_, here.string()).c_str());
        manager_ = std::atoi(ReadFile(here / "manager").value_or("0").c_str());
        display_ = XOpenDisplay(name_.c_str());
        if (!display_) return;
        for (auto waited = 0ms; waited < 10s && !Managed(); waited += 50ms) std::this_thread::sleep_for(50ms);
        setenv("DISPLAY", name_.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }

    ~ManagedDesktop() {
        if (display_) XCloseDisplay(display_);
        for (const int process : {manager_, server_}) {
            if (process > 0) kill(process, SIGTERM);
        }
    }

    bool Ready() { return display_ && Managed(); }

    /// What a window manager's own key or menu does: the request of the standard protocol, sent to the root.
    void Toggle(bool fullscreen) {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = Client();
        request.xclient.message_type = XInternAtom(display_, "_NET_WM_STATE", False);
        request.xclient.format = 32;
        request.xclient.data.l[0] = fullscreen ? 1 : 0;
        request.xclient.data.l[1] = static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False));
        request.xclient.data.l[3] = 1;  // From a program, not a pager.
        XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &request);
        XFlush(display_);
    }

    /// As the manager has it.
    bool Fullscreen() {
        return std::ranges::count(Atoms(Client(), "_NET_WM_STATE"),
                                  XInternAtom(display_, "_NET_WM_STATE_FULLSCREEN", False)) > 0;
    }

private:
    bool Managed() { return !Atoms(DefaultRootWindow(display_), "_NET_SUPPORTING_WM_CHECK").empty(); }

    /// The one window that the manager looks after.
    ::Window Client() {
        const std::vector<unsigned long> clients = Atoms(DefaultRootWindow(display_), "_NET_CLIENT_LIST");
        return clients.empty() ? 0 : clients.front();
    }

    std::vector<unsigned long> Atoms(::Window window, const char* name) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 64, False, AnyPropertyType, &type,
                           &format, &count, &after, &data);
        std::vector<unsigned long> values;
        if (data && format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        if (data) XFree(data);
        return values;
    }

    TemporaryFolder folder_;
    std::string name_;
    int server_ = 0, manager_ = 0;
    ::Display* display_ = nullptr;
};

/// Polls the window until `done` holds, for at most five seconds.
template <class Done>
bool Until(Window& window, Done done) {
    for (auto waited = 0ms; waited < 5s; waited += 20ms) {
        window.Poll();
        if (done()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// The title's full-screen button shows what `Display::Fullscreen` says: it must follow the window manager's own
// switch, and a press must then undo what the manager did.
TEST(ScreenFillingTest, TheWindowKnowsWhenItsManagerFillsTheScreenAndCanLeaveIt) {
    ManagedDesktop desktop;
    if (!desktop.Ready()) GTEST_SKIP() << "needs Xvfb and openbox";
    Window window({.title = "Velostrand", .size = {640, 400}});
    ASSERT_TRUE(Until(window, [&] { return !desktop.Fullscreen(); }));
    EXPECT_FALSE(Display::Fullscreen());

    desktop.Toggle(true);
    EXPECT_TRUE(Until(window, [] { return Display::Fullscreen(); }));
    Display::ShowWindowed({640, 400});
    EXPECT_TRUE(Until(window, [&] { return !desktop.Fullscreen() && !Display::Fullscreen(); }));

    Display::ShowFullscreen();
    EXPECT_TRUE(Until(window, [&] { return desktop.Fullscreen() && Display::Fullscreen(); }));
    desktop.Toggle(false);
    EXPECT_TRUE(Until(window, [] { return !Display::Fullscreen(); }));
}

}  // namespace
}  // namespace velo
