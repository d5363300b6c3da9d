/*
 * Builds a scene with two demonstrations: a rider carried round a closed curve, and a block rolled
 * by timelines. AddDrivingLoop makes the curve, its keyframes and its marks; PathRider holds that
 * path and, at its start, creates the rider and gives it a DrivingAnimation. The buttons play one
 * lean timeline at a time, change the speed of the running animations, or edit the keyframes of
 * the path that the rider is driving on.
 */
#include "content/tools/ScriptedDrivingScene.h"

#include <fmt/format.h>

#include "content/kit/Solids.h"
#include "content/player/Riders.h"
#include "content/style/Palette.h"
#include "content/tools/ToolPanel.h"
#include "content/workshop/RiderShowcase.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/presentation/ScriptedDriving.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"

namespace velo {
namespace {

/// Puts a rider on the loop once the managers stand, with nothing to collide with: the path alone moves it.
class PathRider : public Script {
public:
    // Read in OnStart without a check, so it has to be set as soon as the script is added.
    Ref<DrivingAnimationPath> path;

private:
    void OnStart() override {
        const CharacterManager& loadout = *CharacterManager::i();
        // Starts at the curve's first point with the identity rotation, w being the first
        // component.
        auto& rider = Instantiate<Player>(loadout.CharacterPrefab(), path->pathSource->PointAt(0), Quat{1, 0, 0, 0});
        // Made kinematic and freed of collisions before the bike is spawned and driven, so physics
        // does not pull it off the path.
        rider.SetKinematic(true);
        rider.StopAllCollisions();
        rider.PlayerSpawner()->Spawn(loadout.GetSelectedCharacter(true), loadout.GetSelectedMotorcycle(true));
        auto& driving = rider.Owner().Add<DrivingAnimation>();
        driving.player = rider;
        driving.DriveOnPath(path);
    }
};

/// A timeline of one lean track, with its clips as lean and span.
TimelinePlayer& AddLeanTimeline(Object& root, const char* name, AnimatedCube& cube,
                                std::initializer_list<std::pair<float, TimeSpan>> clips) {
    auto& timeline = root.AddChild(name).Add<TimelinePlayer>();
    auto& track = timeline.AddTrack<PlayerTurnControlTrack>(cube);
    for (const auto& [lean, span] : clips) track.AddClip(span, {lean});
    return timeline;
}

void BuildScriptedDriving(Scene& scene) {
    Camera& camera = AddStudio(scene);
    camera.fieldOfView = 46;
    camera.Owner().SetPosition({-3.5f, 16, -23});
    camera.Owner().LookAt({-3.5f, 0, 1.5f});
    AddRiders(scene);
    DrivingAnimationPath& path = AddDrivingLoop(scene);
    scene.Add("Rider").Add<PathRider>().path = path;

    Object& stand = scene.Add("Lean Stand", {0, 0.05f, 0});
    Object& block = stand.AddChild("Block");
    // Raised by 1.2, half the box's height of 2.4, so the block's origin lies at its foot and a
    // roll tips it about its base.
    block.AddChild("Shape", {0, 1.2f, 0})
        .Add<MeshRenderer>(Box({1.4f, 2.4f, 0.6f}, 0.08f).Paint(Rgb(0xF2762E)).Finish(), MakeMaterial("Lit"));
    auto& cube = block.Add<AnimatedCube>();
    TimelinePlayer& right = AddLeanTimeline(stand, "Lean Right", cube, {{1.f, {0, 2, 0.5f, 0.5f}}});
    // A span is start, length, fade in and fade out. The right lean runs from 0 to 2 and fades out
    // over its last second; the left one starts at 1 and fades in over that same second, so the
    // two cross over between 1 and 2, and the left ends at 3.
    TimelinePlayer& both = AddLeanTimeline(stand, "Both Ways", cube, {{1.f, {0, 2, 0.5f, 1}}, {-1.f, {1, 2, 1, 0.5f}}});

    const ToolPanel panel = AddToolPanel(scene, "SCRIPTED", 5);
    const Ref<Label> status = panel.status;
    const Ref<DrivingAnimationPath> keys = path;
    // Counts the keyframes at the time of the call, so the buttons that add or remove one do so
    // before telling.
    const auto tell = [status, keys](std::string_view news) {
        status->SetText(fmt::format("{}\n{} keyframes", news, keys->keyframes.size()));
    };
    tell("The rider leans into the curves");
    const Ref<TimelinePlayer> first = right, second = both;
    AddTool(panel, "LEAN RIGHT", [=] {
        // Both timelines move the same cube, so the other one is stopped before this one plays.
        second->Stop();
        first->Play();
        tell("A lean of 1, faded in and out");
    });
    AddTool(panel, "BOTH WAYS", [=] {
        first->Stop();
        second->Play();
        tell("Right, crossing over to left");
    });
    AddTool(panel, "FASTER", [=] {
        for (DrivingAnimation* driving : World::Current().FindAll<DrivingAnimation>()) {
            // Doubles until 20 is reached, then starts again at 5: from 5 it goes 10, 20, 5. A
            // speed of 8 would go 16, 32, 5.
            driving->speed = driving->speed >= 20 ? 5 : driving->speed * 2;
            tell(fmt::format("Speed {:.0f}", driving->speed));
        }
    });
    AddTool(panel, "ADD KEYFRAME", [=] {
        keys->AddKeyframeAfter(keys->selectedKeyframe);
        tell("Keyframe copied");
    });
    AddTool(panel, "REMOVE KEYFRAME", [=] {
        keys->RemoveKeyframeAt(keys->selectedKeyframe);
        tell("Keyframe removed");
    });
}

}  // namespace

DrivingAnimationPath& AddDrivingLoop(Scene& scene) {
    Object& root = scene.Add("Loop");
    auto& line = root.Add<BezierPath>();
    // The final true closes the curve, joining the last anchor to the first, so the list does not
    // repeat the starting point.
    line.SetAnchors({{{-11, 0, -5}},
                     {{0, 0, -8}},
                     {{11, 0, -5}},
                     {{13, 0, 4}},
                     {{4, 0, 5}},
                     {{0, 0, 10}},
                     {{-8, 0, 9}},
                     {{-13, 0, 3}}},
                    true);
    auto& path = root.Add<DrivingAnimationPath>();
    path.pathSource = line;
    path.keyframes = {{0, 5, 0}, {20, 8, 10}, {40, 5, -10}};
    // The line that is driven, drawn on the floor.
    for (const Vec3& point : line.Vertices()) {
        // Lifted by 0.02 so that the marks do not lie in the plane of the floor.
        root.AddChild("Mark", point + Vec3{0, 0.02f, 0})
            .Add<MeshRenderer>(Box({0.25f, 0.02f, 0.25f}).Paint(style::kMuted).Finish(), MakeMaterial("Unlit"));
    }
    return path;
}

void RegisterScriptedDrivingScene() { RegisterScene("Scripted Driving", BuildScriptedDriving); }

}  // namespace velo
