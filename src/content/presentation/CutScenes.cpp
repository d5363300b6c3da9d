/*
 * Sets up the playables that open and close a run, and builds the drive-in of an opponent in full.
 * There, one timeline runs two tracks side by side: the shots switch between three cameras, and
 * the animation moves the group that two of them ride on. Both tracks take their times from the
 * same constants, which keeps the cuts and the motion together.
 */
#include "content/presentation/CutScenes.h"

#include "content/style/Flat3D.h"
#include "content/ui/Interface.h"
#include "engine/animation/Timeline.h"
#include "game/presentation/BlackBars.h"
#include "game/presentation/DriveInPlayable.h"
#include "game/presentation/EndGamePlayable.h"
#include "game/presentation/ScriptedViews.h"
#include "game/presentation/ShotTrack.h"
#include "game/presentation/StartGamePlayable.h"

namespace velo {
namespace {

constexpr float kLength = DriveInPlayable::kLength;
// When the drive-in cuts to its second and third shots, in seconds.
constexpr float kCloseUp = 1.5f, kSendOff = 3.9f;

/// The opponent weaves up the road, and opens the throttle at the change of gear. The shots that travel along dolly.
SharedClip DriveInMotion() {
    auto clip = std::make_shared<AnimationClip>("drive-in", kLength);
    // A key holds a time, a position and the speed there. The first stretch covers 63 units in 1.5
    // seconds, which is the 42 given as speed, and the second 101 in 2.4, so the pace stays even
    // over the cuts. When a time changes, the positions have to change with it.
    clip->Position("Player Group", {{0, {-2, 0, 0}, Vec3{1, 0, 42}},
                                    {kCloseUp, {0, 0, 63}, Vec3{0.5f, 0, 42}},
                                    {kSendOff, {-1, 0, 164}, Vec3{0, 0, 42}},
                                    {kLength, {0, 0, 252}, Vec3{0, 0, 70}}});
    clip->Position("Close-Up", Curve3::Linear({{kCloseUp, kZero}, {kSendOff, {-1.9f, 0.7f, -2.8f}}}));
    clip->Position("Send-Off", {{kSendOff, kZero}, {kLength, {-0.6f, 0.9f, -11}, Vec3{0, 0, -16}}});
    // This curve serves to call code from the clip: the function ignores the value it is given and
    // just shows the bars. It needs the `BlackBars` that `AddDriveIn` creates.
    clip->Float("", "letterbox", {{0, 1}}, [](Object&, float) { BlackBars::i()->ShowImmediately(); });
    return clip;
}

VirtualCamera& AddShot(Object& parent, std::string name, Vec3 position, Object& rider, float fieldOfView) {
    auto& shot = parent.AddChild(std::move(name), position).Add<VirtualCamera>();
    // Off to begin with; the clips of the shot track define when each shot has its turn.
    shot.SetEnabled(false);
    shot.lookAt = rider;
    // Aims above the group's origin, at the rider rather than at the road.
    shot.lookAtOffset = kUp * 0.95f;
    shot.fieldOfView = fieldOfView;
    return shot;
}

BlackBars& AddBlackBars(Scene& scene) {
    Object& root = AddFlatRoot(scene, "Black Bars", {0, 0, 8});
    const auto addBar = [&root](std::string name, float y) -> Object& {
        MeshRenderer& bar = style::AddQuad(root, std::move(name), {0, y, 0}, {8, 0.6f}, "", kBlack);
        // Hides the bar through its renderer, leaving its object active.
        bar.SetEnabled(false);
        return bar.Owner();
    };
    auto& bars = root.Add<BlackBars>();
    bars.topBar = addBar("Top Bar", 1.1f);
    bars.bottomBar = addBar("Bottom Bar", -1.1f);
    return bars;
}

void AddDriveIn(Scene& scene) {
    Object& root = scene.Add("Drive In", {0, 0, 90});
    Object& group = root.AddChild("Player Group");
    Object& seat = group.AddChild("Seat");
    root.Add<DriveInPlayable>().playerGroup = seat;

    auto& timeline = root.Add<TimelinePlayer>();
    auto& shots = timeline.AddTrack<ShotTrack>();
    // Far enough up the road and aside that the rider, who weaves and may rear up, is still coming at the cut.
    shots.AddClip({0, kCloseUp}, AddShot(root, "Approach", {3.4f, 0.5f, 72}, group, 24));
    // A clip is given as start and length: this one starts at 1.5 and lasts 2.4, up to the cut at
    // 3.9. The three clips thus follow each other without a gap or an overlap.
    shots.AddClip({kCloseUp, kSendOff - kCloseUp}, AddShot(group, "Close-Up", {-2.2f, 0.6f, 4.3f}, group, 46));
    shots.AddClip({kSendOff, kLength - kSendOff}, AddShot(group, "Send-Off", {1.5f, 0.5f, -3.6f}, group, 50));
    timeline.AddTrack<AnimationTrack>(root).AddClip({0, kLength}, DriveInMotion());
    // The bars are built here, when the capture is initialised, and not when the event fires.
    timeline.stoppedEvent.Connect([bars = Ref<BlackBars>(AddBlackBars(scene))] { bars->Hide(0.5f); });
}

}  // namespace

// `views` must already hold an `EndPlayerChallengeCamera`, which `AddCameraRig` provides, so the
// rig has to be built first.
void AddCutScenes(Scene& scene, const Object& views) {
    Object& root = scene.Add("Cut Scenes");
    root.Add<StartGamePlayable>();
    root.Add<StartGameVSPlayable>();
    root.Add<EndGamePlayerChallengePlayable>().camera = views.GetInChildren<EndPlayerChallengeCamera>();
    root.Add<EndGameVSPlayable>();
    AddDriveIn(scene);
}

}  // namespace velo
