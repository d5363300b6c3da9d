/*
 * Builds the title scene: a rider on a highway with a truck behind, seen by a camera that has a
 * start pose and a main pose, with the menu and its panels on top. TitleManager is the hub, and
 * the helpers fill its slots with poses, camera parts and sounds. Poses are empty objects whose
 * place and rotation are the data, given relative to the rider so that the whole composition moves
 * with kRiderPlace.
 */
#include "content/scenes/TitleScene.h"

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/map/WorldMapScene.h"
#include "content/player/Riders.h"
#include "content/presentation/CameraRig.h"
#include "content/presentation/Photography.h"
#include "content/riders/RiderModels.h"
#include "content/store/Store.h"
#include "content/title/ChasingTruck.h"
#include "content/title/MakerPanel.h"
#include "content/title/MatchNotice.h"
#include "content/title/TitleCorners.h"
#include "content/title/TitleDialogs.h"
#include "content/title/TitleMenu.h"
#include "content/ui/Interface.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/presentation/CameraSway.h"
#include "game/screens/TitleManager.h"
#include "game/screens/TitleTruck.h"
#include "game/screens/TitleWidgets.h"

namespace velo {
namespace {

/// Far enough along the first segment for the camera, which looks back, not to see where the road begins.
constexpr Vec3 kRiderPlace{-7, 0, 400};
// Derived from the rider's place: z is 400 - 11.5 = 388.5, and x is 4 units to the side.
constexpr Vec3 kTruckPlace{-3, 0, kRiderPlace.z - 11.5f};

/// `position` and `target` are from the rider.
Object& AddPose(Scene& scene, std::string name, Vec3 position, Vec3 target) {
    Object& pose = scene.Add(std::move(name), kRiderPlace + position);
    // Both points are offsets from the rider, so their difference is the direction of view and the
    // rider's place cancels out. They must differ, or there is no direction to look in.
    pose.SetLocalRotation(LookRotation(target - position));
    return pose;
}

void AddCameraWork(Scene& scene, TitleManager& title) {
    Object& eye = AddCameraRig(scene).camera.Owner();
    // The manager gets the top of the rig to move between poses, while the sway belongs to the
    // camera's own object below it, so the two motions add up instead of overwriting each other.
    title.cameraTransform = eye.Root();
    title.cameraSway = eye.Get<CameraSway>();
    // The store's photo mode takes its pictures through the same slots as a run.
    AddScreenshots(scene, *eye.Get<Camera>());
    title.startTransform = AddPose(scene, "Start Pose", {1.6f, 0.6f, 6}, {0.8f, 1.7f, 0});
    // Stands at about (-9.7, 1.05, 404.7) in the scene and looks back across the rider towards
    // lower z.
    title.mainTransform = AddPose(scene, "Main Pose", {-2.7f, 1.05f, 4.7f}, {1.4f, 1.5f, 2.05f});
}

void AddSounds(TitleManager& title) {
    title.showCrumb = {AudioClip::Named("ui/tick"), 0.7f};
    title.wooshCrumb = {AudioClip::Named("run/woosh"), 0.6f};
    title.hornCrumb = {AudioClip::Named("traffic/horn-big"), 0.4f};
    // The wind is the run's ambience clip, played more quietly. It sits on the manager's object,
    // starts as soon as it is enabled, and is handed over so that the manager can control it
    // later.
    auto& wind = title.Owner().Add<AudioSource>();
    wind.SetClip(AudioClip::Named("run/ambience"));
    wind.loop = wind.playOnEnable = true;
    wind.volume = 0.35f;
    title.menuSourceLoop = wind;
}

void BuildTitleScene(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddRiders(scene);
    AddRagdollManagers(scene);
    Object& panel = AddInterface(scene);
    AddBackButton(scene);

    // Has to precede the helpers below that take it, and follow the interface, whose panel the
    // menu needs as well.
    auto& title = scene.AddWith<TitleManager>("Title Manager");
    // The target -kForward lies one unit behind the origin, so this pose stands at kRiderPlace
    // itself, turned half round.
    title.motorcycleTransform = AddPose(scene, "Rider Pose", {}, -kForward);
    title.titleTruck = AddChasingTruck(scene, kTruckPlace);
    AddCameraWork(scene, title);
    AddSounds(title);
    AddTitleMenu(title, panel);
    // In an assignment C++ evaluates the right side first, so the corner buttons are made before
    // the widgets that refer to them.
    AddTitleWidgets(scene).Get<TitleWidgets>()->cornerButtons = AddCornerButtons(scene, title.Owner());
    AddGasCapsBadge(panel);
    AddMatchNotice(panel);
    AddMakerPanel(panel);
    AddStore(scene, panel);
    AddWorldMap(scene);
}

}  // namespace

void RegisterTitleScene() {
    // The dialogs are registered along with the scene, so a caller needs just this one call for
    // both.
    RegisterTitleDialogs();
    RegisterScene("Title", BuildTitleScene);
}

}  // namespace velo
