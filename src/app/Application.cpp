/*
 * Builds the game around one `World`, drives it frame by frame, and takes it down again. The
 * constructor adds the systems, then the services, and loads the first scene last, so that its
 * objects find all of these in place. From then on `Run` alternates between passing the window's
 * events to the game and calling `Frame`, while a headless caller calls `Frame` itself. The
 * window, and GL with it, opens through `StartGraphics`, at once on the desktop and on demand
 * otherwise.
 */
#include "app/Application.h"

#include <chrono>
#include <stdexcept>

#include "backend/Server.h"
#include "content/Content.h"
#include "content/frame/LayerMatrix.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TextEntry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "game/replay/MultiplayerManager.h"
#include "platform/net/Backend.h"
#include "platform/net/MatchLink.h"
#include "platform/system/Device.h"

namespace velo {
namespace {

/// Not zero, because scripts divide by the length of a frame.
constexpr float kShortestFrame = 0.001f;

}  // namespace

Application::Content::Content() { RegisterContent(); }
Application::Content::~Content() { Resources::Clear(); }

// Members are built in the order the class declares them: the data folder has to come before the
// log and the preferences, which ask `Folders::Data()` for their paths.
Application::Application(Options options, Backends backends)
    : options_(std::move(options)),
      backends_(backends),
      dataFolder_(options_.dataDir.empty() ? Folders::DefaultData() : options_.dataDir),
      logFile_(Folders::Data() / "velostrand.log"),
      preferences_(Folders::Data() / "preferences.json") {
    Log::Info("Velostrand {}", Device::ApplicationVersion());
    // Throws at an unknown name, before a window opens or a server starts.
    const std::string scene = FirstScene();
    Screen::SetSize(options_.size.width, options_.size.height);
    AddSystems();
    if (backends_ == Backends::Desktop) {
        StartGraphics();
        AudioSystem::Current().SetOutput(AudioOutput::Device);
    }
    StartBackend();
    OpenMatchTransport();
    world_.LoadSceneNow(scene);
}

// In the background the world is paused already. The preferences are written after the quit
// notice, so that what the game sets on hearing it is kept.
Application::~Application() {
    if (!background_) world_.SetPaused(true);
    world_.NotifyQuit();
    MultiplayerManager::SetTransport(nullptr);
    preferences_.Flush();
    Backend::SetAddress("");
}

void Application::StartBackend() {
    switch (options_.backend) {
        case Options::Backend::Off: return Backend::SetAddress("");
        case Options::Backend::Remote: return Backend::SetAddress(options_.backendUrl);
        case Options::Backend::Embedded:
            server_ = std::make_unique<backend::Server>(Folders::Data() / "services");
            server_->SeedGhosts(Folders::Assets() / "Server Ghosts");
            // Port 0 lets the system pick a free one, so that several games can run side by side;
            // the address is built from the port that `Start` returns.
            const uint16_t port = server_->Start("127.0.0.1", 0);
            return Backend::SetAddress(fmt::format("http://127.0.0.1:{}", port));
    }
}

void Application::OpenMatchTransport() {
    const auto address = [](const Endpoint& endpoint) { return MatchLink::Address{endpoint.address, endpoint.port}; };
    if (options_.matchHost) {
        auto link = MatchLink::Host(address(*options_.matchHost));
        // Logged before the move, which leaves `link` empty.
        Log::Info("MATCH: waiting for the other player on port {}", link->Port());
        MultiplayerManager::SetTransport(std::move(link));
    } else if (options_.matchJoin) {
        MultiplayerManager::SetTransport(MatchLink::Join(address(*options_.matchJoin)));
    }
}

// Returns the name as the scene list spells it, whatever case the player typed: with a scene
// "Game" in the list, `game` gives "Game".
std::string Application::FirstScene() const {
    const std::string wanted = options_.scene.empty() ? kFirstScene : options_.scene;
    const std::vector<std::string> scenes = SceneNames();
    for (const std::string& scene : scenes) {
        if (EqualsIgnoreCase(scene, wanted)) return scene;
    }
    throw std::runtime_error(fmt::format("there is no scene \"{}\"; the scenes are: {}", wanted, Join(scenes, ", ")));
}

void Application::AddSystems() {
    // A headless run keeps the default, so that it goes the same way on every machine.
    if (backends_ == Backends::Desktop) Quality::Current().device.systemMemoryMb = SystemMemoryMb();
    world_.AddSystem<InputSystem>();
    SetUpLayerMatrix(world_.AddSystem<PhysicsSystem>());
    world_.AddSystem<AnimationSystem>();
    world_.AddSystem<CanvasSystem>();
    world_.AddSystem<RenderSystem>().graphicsNeededEvent.Connect([this] { StartGraphics(); });
    world_.AddSystem<AudioSystem>();
}

// May be called any number of times: once `window_` is set, it does nothing. The render system
// must have been added by then.
void Application::StartGraphics() {
    if (window_) return;
    window_.emplace(Window::Settings{.title = "Velostrand",
                                     .size = options_.size,
                                     .fullscreen = options_.fullscreen,
                                     .offscreen = backends_ == Backends::Headless});
    // The window may not get the size it asked for, in fullscreen for one, so the screen takes the
    // size it really has.
    Screen::SetSize(window_->Size().width, window_->Size().height);
    RenderSystem::Current()->StartGraphics();
}

void Application::Run() {
    using SteadyClock = std::chrono::steady_clock;
    auto lastFrame = SteadyClock::now();
    while (!window_->CloseRequested() && !world_.QuitRequested()) {
        FollowWindow();
        const auto now = SteadyClock::now();
        // The exchange stores this reading and returns the last, so no time is lost between
        // frames: readings at 10.000 and 10.016 s give 0.016. It goes on in the background, where
        // `Frame` drops the time, so a return from there does not bring one huge step.
        Frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), true);
    }
}

void Application::FollowWindow() {
    window_->SetTyping(TextEntry::Active());
    for (InputEvent& event : window_->Poll()) InputSystem::Current().Push(std::move(event));
    Screen::SetSize(window_->Size().width, window_->Size().height);
    // Comes after the events are pushed, so that going to the background also releases the input
    // that has just arrived.
    SetBackground(window_->Minimised());
}

void Application::Frame(float seconds, bool draw) {
    if (background_) return;
    if (draw) StartGraphics();
    world_.Tick(seconds, [draw] {
        if (draw) RenderSystem::Current()->Draw();
    });
    if (draw && backends_ == Backends::Desktop) window_->Present();
    // The order of the test matters: a frame that is not drawn leaves `drewAFrame_` alone, so the
    // line waits for the first drawn one, and comes once.
    if (draw && !std::exchange(drewAFrame_, true)) {
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started_;
        Log::Info("First frame drawn {:.3f} s after the start", taken.count());
    }
    preferences_.FlushIfDue();
}

// Does nothing when the state stays the same, so `FollowWindow` can call it on every pass.
void Application::SetBackground(bool background) {
    if (std::exchange(background_, background) == background) return;
    world_.SetPaused(background);
    if (!background) return;
    // One last frame, in which the game sees its touches cancelled and puts up its pause screen.
    InputSystem::Current().ReleaseAll();
    // Ticks the world directly, because `Frame` already returns early here. Silence and the flush
    // follow, to cover sounds and settings that this last tick brings.
    world_.Tick(kShortestFrame);
    AudioSystem::Current().Silence();
    preferences_.Flush();
}

void Application::Resize(PixelSize size) {
    // Kept for a window that is not open yet: `StartGraphics` will open it at this size.
    options_.size = size;
    if (window_) window_->Resize(size);
    Screen::SetSize(size.width, size.height);
}

// Does not tick the world, so taking a picture moves no game time on.
Image Application::Capture() {
    StartGraphics();
    RenderSystem::Current()->Draw();
    return RenderSystem::Current()->ReadScreen();
}

}  // namespace velo
