/*
 * Checks the scripted rides: lean clips mixed on a track, keyframes along a path, the turn
 * measured from the path's shape, and a rider driven along it. Build() makes a fresh scene with
 * one path shared by the keyframes and the rider, then runs one frame. Later edits go to that same
 * path, so the tests also show how its users follow a change.
 */
#include "engine/math/Math.h"
#include "game/presentation/ScriptedDriving.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

class ScriptedDriving : public WorldFixture {
protected:
    /// A path through `anchors`, driven from its start at 10 units a second.
    void Build(std::vector<BezierPath::Anchor> anchors, bool closed) {
        world.LoadSceneNow("Scripted", [&](Scene& scene) {
            Object& root = scene.Add("Path");
            line = root.Add<BezierPath>();
            line->SetAnchors(anchors, closed);
            path = root.Add<DrivingAnimationPath>();
            path->pathSource = line;
            // The first number of a keyframe is its point and the last its turn; the keyframe test
            // looks for the 10 and the 1.
            path->keyframes = {{0, 5, 0}, {10, 6, 1}};
            cube = scene.Add("Cube").Add<AnimatedCube>();
            driving = scene.Add("Rider").Add<DrivingAnimation>();
            driving->path = path;
            driving->speed = 10;
        });
        RunFrames(1);
    }

    Ref<BezierPath> line;
    Ref<DrivingAnimationPath> path;
    Ref<AnimatedCube> cube;
    Ref<DrivingAnimation> driving;
};

TEST_F(ScriptedDriving, LeanTrackMixesItsClipsByWeight) {
    Build({{{0, 0, 0}}, {{0, 0, 50}}}, false);
    PlayerTurnControlTrack track(*cube);
    // The numbers are start, length, ease in and ease out. This clip lasts from 0 to 2 and fades
    // over its last second, while the next one fades in from 1 to 2 and lasts until 3.
    track.AddClip({0, 2, 0, 1}, {1});
    track.AddClip({1, 2, 1, 0}, {-1});
    struct Case {
        float time, lean;
    };
    // At 1.5 both clips weigh one half, and 0.5 * 1 + 0.5 * -1 = 0. At 4 no clip is left and the
    // lean returns to 0.
    for (const Case& c : {Case{0.5f, 1}, Case{1.5f, 0}, Case{2.5f, -1}, Case{4, 0}}) {
        track.Evaluate(c.time);
        EXPECT_NEAR(cube->lean, c.lean, 1e-5f) << c.time;
        // Compared as a difference of angles, because -35 degrees may also be given as 325.
        EXPECT_NEAR(DeltaAngle(0, cube->Owner().LocalEuler().z), -35 * c.lean, 1e-3f) << c.time;
    }
}

TEST_F(ScriptedDriving, KeyframesOutOfRangeChangeNothing) {
    Build({{{0, 0, 0}}, {{0, 0, 50}}}, false);
    path->AddKeyframeAfter(-1);
    path->RemoveKeyframeAt(2);
    ASSERT_EQ(path->keyframes.size(), 2u);
    // A keyframe added after the last one repeats its point and turn.
    path->AddKeyframeAfter(1);
    ASSERT_EQ(path->keyframes.size(), 3u);
    EXPECT_EQ(path->keyframes[2].point, 10);
    EXPECT_EQ(path->keyframes[2].turn, 1);
    path->RemoveKeyframeAt(0);
    EXPECT_EQ(path->keyframes.front().point, 10);
}

TEST_F(ScriptedDriving, TurnIsMeasuredOnTheLoopAndIsNothingOnAStraightOrAPathOfNoLength) {
    Build({{{-10, 0, 0}}, {{0, 0, 10}}, {{10, 0, 0}}, {{0, 0, -10}}}, true);
    const float length = line->Length();
    ASSERT_GT(length, 50);
    const float turn = path->GetInterpolatedTurn(5);
    EXPECT_GT(std::abs(turn), 1e-4f);
    // Three laps further on is the same place of the closed path, so the distance has to wrap. The
    // tolerance covers the rounding of the larger number.
    EXPECT_NEAR(path->GetInterpolatedTurn(5 + 3 * length), turn, 1e-3f);

    line->SetAnchors({{{0, 0, 0}}, {{0, 0, 50}}});
    EXPECT_NEAR(path->GetInterpolatedTurn(20), 0, 1e-3f);
    line->SetAnchors({{{0, 0, 0}}});
    EXPECT_EQ(line->Length(), 0);
    // With a length of 0 there is nothing to wrap by, and a remainder by zero would give NaN
    // instead of 0.
    EXPECT_EQ(path->GetInterpolatedTurn(1e9f), 0);
    path->pathSource = {};
    EXPECT_EQ(path->GetInterpolatedTurn(3), 0);
}

TEST_F(ScriptedDriving, DrivesAlongThePathAndLetsTheLeanDecayOnAStraight) {
    Build({{{0, 0, 0}}, {{0, 0, 100}}}, false);
    driving->turn = 1;
    RunFor(1);
    // One second at 10 units a second, plus the frame that Build() has already run.
    EXPECT_NEAR(driving->distanceTravelled, 10 + 10 * kFrame, 0.2f);
    EXPECT_NEAR(driving->Owner().Position().z, driving->distanceTravelled, 0.2f);
    EXPECT_NEAR(driving->turn, 0.5f, 0.02f);
    // A rider faces back along the way it goes.
    EXPECT_THAT(driving->Owner().Rotation() * kForward, IsNear(Vec3{0, 0, -1}, 1e-3f));

    // Editing the path picks up from where the rider stands.
    line->SetAnchors({{{0, 0, -40}}, {{0, 0, 100}}});
    // The start of the path moved back by 40 while the rider stayed near 10, so its distance must
    // become about 50 instead of staying at 10.
    EXPECT_NEAR(driving->distanceTravelled, driving->Owner().Position().z + 40, 0.3f);
}

}  // namespace
}  // namespace velo
