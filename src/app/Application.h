#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "app/LogFile.h"
#include "app/Options.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "platform/system/Folders.h"
#include "platform/system/Preferences.h"

namespace velo {
namespace backend {
class Server;
}

/// The whole game, wired to its machine and standing at its first scene. The player's program, the test driver and the
/// tests all run this one class.
class Application {
public:
    enum class Backends {
        Desktop,
        Headless,  ///< No window, input devices or sound card; GL starts, off screen, when a picture is first needed.
    };

    /// Throws a `std::runtime_error` of one line for the player when the game cannot start.
    Application(Options options, Backends backends);
    /// Pauses the game, tells it to quit, and writes the preferences.
    ~Application();

    /// Desktop only: runs on the machine's clock until the window is closed or the game quits.
    void Run();

    /// Runs one frame. In the background the game stands still, as it does on a phone.
    void Frame(float seconds, bool draw);
    void SetBackground(bool background);

    /// Headless only.
    void Resize(PixelSize size);
    /// Draws the game as it stands.
    Image Capture();

private:
    /// The resource table outlasts the world's objects, and goes before the GL context does.
    struct Content {
        Content();
        ~Content();
    };

    std::string FirstScene() const;
    void AddSystems();
    void StartGraphics();
    /// For `--backend`.
    void StartBackend();
    /// For `--match-host` or `--match-join`.
    void OpenMatchTransport();
    void FollowWindow();

    /// For the log's line on how long the first frame took, which a launch is timed by.
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    Options options_;
    Backends backends_;
    DataFolder dataFolder_;
    LogFile logFile_;
    Preferences preferences_;
    std::optional<Window> window_;
    /// The stand-in online services, when they run inside the game. They outlast every request of the world.
    std::unique_ptr<backend::Server> server_;
    Content content_;
    World world_;
    bool background_ = false;
    bool drewAFrame_ = false;
};

}  // namespace velo
