#include "drive/Driver.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "platform/formats/Json.h"
#include "platform/system/Clock.h"
#include "platform/system/MainQueue.h"

namespace velo::drive {
namespace {

/// For each frame: a server that never answers slows a run down, but does not stop it.
constexpr std::chrono::milliseconds kLongestWaitForRequests{250};

int FramesIn(float seconds) { return RoundToInt(seconds * Driver::kFramesPerSecond); }

/// Adds to what the data folder's own settings already replace.
void WriteSettings(const Path& dataDir, const std::map<std::string, std::string>& settings) {
    if (settings.empty()) return;
    const Path file = dataDir / "Settings.json";
    Json groups = ParseJson(ReadFile(file, kMaxJsonBytes).value_or(""));
    if (!groups.is_object()) groups = Json::object();
    for (const auto& [name, value] : settings) {
        const size_t dot = name.find('.');
        groups[name.substr(0, dot)][name.substr(dot + 1)] = value;
    }
    std::filesystem::create_directories(dataDir);
    if (!WriteFileAtomically(file, groups.dump(2))) Fail("{} cannot be written", file.string());
}

}  // namespace

Driver::Driver(DriveOptions options)
    : random(~options.seed),
      options_(std::move(options)),
      opener_([this](const std::string& address) { opened_ = address; }),
      errorListener_([this](Log::Level level, std::string_view line) {
          if (level == Log::Level::Error) errors.emplace_back(line);
      }) {
    if (options_.game.dataDir.empty()) options_.game.dataDir = temporaryData_.emplace().Location();
    WriteSettings(options_.game.dataDir, options_.settings);
    Random() = RandomSequence(options_.seed);
    Clock::Set(options_.now.value_or(Clock::UtcNow()));
    application_.emplace(options_.game, Application::Backends::Headless);
    sceneLoaded_ = World::sceneLoadedEvent.Subscribe([this] { sceneUnstarted_ = true; });
    RenderSystem::Current()->pictureExpected = options_.screenshots;
    Step();
}

Driver::~Driver() {
    Close();
    Clock::Set(std::nullopt);
}

void Driver::Execute(std::string_view line) {
    Arguments arguments(line);
    if (arguments.Empty()) return;
    TakeCommand(arguments).run(*this, arguments);
    if (!arguments.Empty()) Fail("\"{}\" is one argument too many", arguments.Word());
    // A player never sees a scene between its load and its first frame, so the next command does not either.
    if (sceneUnstarted_) Step();
}

void Driver::Step() {
    const float seconds = FrameLength();
    ++frames_;
    seconds_ += seconds;
    Clock::Advance(seconds);
    sceneUnstarted_ = false;
    if (World::Current().QuitRequested()) return;

    if (!options_.realTime) MainQueue::WaitForPending(kLongestWaitForRequests);
    if (pilot) pilot();
    application_->Frame(seconds, options_.draw);
    if (options_.draw) RenderSystem::Current()->Finish();
    for (const auto& watch : watches) watch(*this);
}

float Driver::FrameLength() {
    if (!options_.realTime) return kFrame;
    // As in the game's own loop, a frame covers the time since the last one, so that a stall on a crowded machine
    // makes the next frame longer rather than leaving the game's clock behind the machine's: the shared clock of a
    // match is read from it, and two games whose clocks had parted would place the same traffic at different places.
    using namespace std::chrono;
    if (lastFrame_)
        std::this_thread::sleep_until(*lastFrame_ + duration_cast<steady_clock::duration>(duration<float>(kFrame)));
    const steady_clock::time_point now = steady_clock::now();
    const float seconds = lastFrame_ ? duration<float>(now - *lastFrame_).count() : kFrame;
    lastFrame_ = now;
    return seconds;
}

void Driver::Wait(float seconds) {
    if (options_.realTime) {
        for (const double end = seconds_ + seconds - kFrame / 2; seconds_ < end;) Step();
        return;
    }
    for (int frame = FramesIn(seconds); frame > 0; --frame) Step();
}

bool Driver::Until(const std::function<bool()>& condition, float seconds) {
    if (options_.realTime) {
        for (const double end = seconds_ + seconds - kFrame / 2; !condition(); Step()) {
            if (seconds_ >= end) return false;
        }
        return true;
    }
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        Step();
    }
    return true;
}

Wav Driver::Listen(float seconds) {
    AudioSystem& audio = AudioSystem::Current();
    if (!audio.SetOutput(AudioOutput::Loopback)) Fail("the mix cannot be recorded");
    Wav recording;
    for (int frame = FramesIn(seconds); frame > 0; --frame) {
        Step();
        audio.Record(kFrame, recording);
    }
    audio.SetOutput(AudioOutput::None);
    return recording;
}

void Driver::Send(InputEvent event) { InputSystem::Current().Push(std::move(event)); }

void Driver::Tap(Vec2 pixel, bool quick) {
    for (const bool down : {true, false}) {
        Send(MouseEvent{pixel.x, pixel.y, down});
        if (!quick) Step();
    }
    // The frame that sees the press, and the one that sees the release.
    if (quick) {
        Step();
        Step();
    }
}

}  // namespace velo::drive

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory for as long as it is loaded, which would count as leaked once it is not.
extern "C" int dlclose(void*) { return 0; }
#endif
