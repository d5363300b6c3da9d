/*
 * Builds two scenes for getting into a run quickly. The launcher turns each row of a table into a
 * button, and a press instantiates a throwaway template whose GameLauncher carries the row's type,
 * its challenge and the state of the loadout toggle. The transition scene sets up road, traffic,
 * riders, camera rig and cut scenes around a TransitionTester. Each scene has a button that loads
 * the other by its registered name, so those names must match the ones given at registration.
 */
#include "content/tools/LaunchScenes.h"

#include <fmt/format.h>

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/player/Riders.h"
#include "content/presentation/CameraRig.h"
#include "content/presentation/CutScenes.h"
#include "content/riders/RiderModels.h"
#include "content/style/Widgets.h"
#include "content/tools/ToolPanel.h"
#include "content/traffic/Traffic.h"
#include "engine/scene/World.h"
#include "game/tools/GameLauncher.h"

namespace velo {
namespace {

using namespace style;

// One button of the launcher. The views point at string literals, which live as long as the
// program, so button callbacks may keep copies of a row.
struct Launch {
    std::string_view caption;
    GameType gameType;
    std::string_view challengeName;
};

constexpr Launch kLaunches[] = {
    {"ARCADE", GameType::Arcade, ""},
    {"CHALLENGE", GameType::Challenge, "CloseCalls-10"},
    {"FUGITIVE", GameType::Challenge, "Roadblocks-2"},
    {"MULTI-RUN", GameType::Challenge, "MultiRun-Miles-10"},
    {"NO CHALLENGE", GameType::Event, ""},
    // Against whomever the backend picks, once their ghost has come.
    {"VERSUS", GameType::PvP, ""},
};

void BuildGameLauncher(Scene& scene) {
    AddPersistentRoots(scene);
    AddBackdrop(AddCanvas(scene, "Backdrop"), "Ground", "", kRaised);
    // Eight places: six launches, the TRANSITION button and the toggle, which stands among the
    // buttons. A new row in the table makes its own room.
    const ToolPanel panel = AddToolPanel(scene, "LAUNCHER", std::size(kLaunches) + 2);
    Toggle& random = AddToggle(panel.buttons, "Random Loadout", Sized({268, 60}), "Random loadout");
    const Ref<Toggle> randomLoadout = random;
    const Ref<Label> status = panel.status;
    status->SetText("Pick a run");
    for (const Launch& launch : kLaunches) {
        // The row is captured by value because the callback runs long after this loop has ended.
        AddTool(panel, launch.caption, [launch, randomLoadout, status] {
            // The toggle is read at the press, and the template keeps the plain bool, so a later
            // flip doesn't alter a launcher already made.
            Template launcher{"Launcher", [launch, random = randomLoadout->IsOn()](Object& root) {
                                  auto& tool = root.Add<GameLauncher>();
                                  tool.gameType = launch.gameType;
                                  tool.challengeName = launch.challengeName;
                                  tool.randomizeCharacter = random;
                              }};
            Instantiate(launcher);
            // Arcade and versus runs need no challenge name. NO CHALLENGE is an Event with an
            // empty name, so it alone gets the first message; FUGITIVE has a name and reads
            // "Launching FUGITIVE".
            status->SetText(launch.challengeName.empty() && launch.gameType != GameType::Arcade &&
                                    launch.gameType != GameType::PvP
                                ? "Nothing to launch without a challenge"
                                : fmt::format("Launching {}", launch.caption));
        });
    }
    AddTool(panel, "TRANSITION", [] { World::Current().LoadScene("Transition Tester"); });
}

void BuildTransitionTester(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddTraffic(scene);
    AddRagdollManagers(scene);
    AddRiders(scene);
    const CameraRig rig = AddCameraRig(scene);
    AddCutScenes(scene, rig.views);

    auto& tester = scene.AddWith<TransitionTester>("Transition Tester");
    tester.playerStartTransform = scene.Add("Player Start", {0, 0, 80});
    // Turned half round about the vertical axis, so the start faces back down the road towards z =
    // 0.
    tester.playerStartTransform->SetLocalEuler({0, 180, 0});
    const ToolPanel panel = AddToolPanel(scene, "TRANSITION", 2);
    panel.status.SetText("The start of a second run");
    // Loading the scene again from within itself rebuilds everything, which plays the transition
    // from its beginning.
    AddTool(panel, "AGAIN", [] { World::Current().LoadScene("Transition Tester"); });
    AddTool(panel, "LAUNCHER", [] { World::Current().LoadScene("Game Launcher"); });
}

}  // namespace

void RegisterLaunchScenes() {
    RegisterScene("Game Launcher", BuildGameLauncher);
    RegisterScene("Transition Tester", BuildTransitionTester);
}

}  // namespace velo
