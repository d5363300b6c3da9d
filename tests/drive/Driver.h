#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/math/Random.h"
#include "platform/formats/Wav.h"
#include "platform/system/DateTime.h"
#include "platform/window/Opener.h"

namespace velo::drive {

struct DriveOptions {
    Options game;  ///< Without a data folder, a temporary one is used.
    uint64_t seed = 1;
    std::optional<DateTime> now;  ///< The machine's, unless given.
    bool draw = false;
    bool realTime = false;
    bool screenshots = false;  ///< One may be asked for, so the game's own photographs must be drawn.
    /// Single settings, by "group.name", written into the data folder's "Settings.json" before the game starts.
    std::map<std::string, std::string> settings;
};

/// Runs the real game, headless, on a stepped clock, or with `realTime` on the machine's clock as the game itself runs.
/// Whatever cannot be done throws a `std::runtime_error`.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrame = 1.f / kFramesPerSecond;

    /// Starts the game and runs its first frame.
    explicit Driver(DriveOptions options);
    ~Driver();

    /// One line of a script; see docs/driver.md.
    void Execute(std::string_view line);

    /// One frame. Once the game has quit, only the clocks move.
    void Step();
    void Wait(float seconds);
    /// False when the time ran out first.
    bool Until(const std::function<bool()>& condition, float seconds);
    Wav Listen(float seconds);

    /// Takes effect in the next frame.
    void Send(InputEvent event);
    /// Clicks the mouse at a pixel, and runs the frames that see the press and the release. A quick click is pressed
    /// and released before a frame has passed, as a short click between two frames of a real window is.
    void Tap(Vec2 pixel, bool quick = false);

    Application& App() { return *application_; }
    /// The time that the frames so far have covered.
    double Seconds() const { return options_.realTime ? seconds_ : static_cast<double>(frames_) / kFramesPerSecond; }
    /// The address that the game last gave the desktop to open.
    const std::optional<std::string>& Opened() const { return opened_; }

    /// Runs before each frame: an autopilot sends its input from here.
    std::function<void()> pilot;
    /// Run after each frame; one that throws ends the script there.
    std::vector<std::function<void(const Driver&)>> watches;
    /// Where the fingers of `touch` are.
    std::map<int, Vec2> fingers;
    /// For the driver's own choices, which must not disturb the game's.
    RandomSequence random;
    /// Error lines that were logged; the second list holds parts of those that are expected.
    std::vector<std::string> errors, allowedErrors;

    /// Ends the game as closing its window does. Nothing but `errors` may be used afterwards.
    void Close() { application_.reset(); }

private:
    /// Waits for the frame's turn on the machine's clock in real time.
    float FrameLength();

    DriveOptions options_;
    std::optional<TemporaryFolder> temporaryData_;
    std::optional<std::string> opened_;
    Opener::Replacement opener_;
    Log::Listener errorListener_;
    std::optional<Application> application_;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
    Subscription sceneLoaded_;
    int64_t frames_ = 0;
    double seconds_ = 0;  ///< In real time.
    bool sceneUnstarted_ = false;
};

}  // namespace velo::drive
