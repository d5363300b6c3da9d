/*
 * Drives an object along a path and derives a rider's lean from how sharply the path turns;
 * separately, it rolls an object by the weighted clips of a timeline track. Each frame,
 * DrivingAnimation advances its distance, takes position and direction from the path, and eases
 * the lean towards the turn found there. A subscription to the path's edits corrects the distance
 * whenever its shape changes.
 */
#include "game/presentation/ScriptedDriving.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/rider/Player.h"

namespace velo {

void AnimatedCube::SetLeanRotation(float l) {
    constexpr float kRoll = -35;
    lean = l;
    Owner().SetLocalEuler({0, 0, kRoll * l});
}

void PlayerTurnControlTrack::Mix(std::span<const Clip> clips) {
    AnimatedCube* cube = bound_;
    if (!cube) return;
    float sum = 0;
    // The weights are not normalised: leans of 1 and -1 at half weight each cancel to 0, and a
    // lone clip at weight 0.5 leans by half.
    for (const Clip& clip : clips) sum += clip.weight * clip.data.lean;
    cube->SetLeanRotation(sum);
}

float DrivingAnimationPath::GetInterpolatedTurn(float distance) const {
    // Over a hundredth of a unit: a finer step would be lost in the path's own rounding.
    constexpr float kStep = 0.01f;
    const float length = pathSource ? pathSource->Length() : 0;
    if (!(length > 0)) return 0;
    if (distance > length) {
        distance = std::fmod(distance, length);
        // A whole number of laps counts as the end, not the start: on a length of 100, 250 becomes
        // 50 but 200 becomes 100, and the earlier sample is then taken at 99.99.
        if (distance == 0) distance = length;
    }
    const float before = EulerAngles(GetMotorcycleRotationAtDistance(distance - kStep, Wrap::Loop)).y;
    const float now = EulerAngles(GetMotorcycleRotationAtDistance(distance, Wrap::Loop)).y;
    // Takes the short way round, so headings of 359.9 and 0.1 differ by 0.2 degrees and not by
    // nearly a full turn.
    return DeltaAngle(before, now);
}

Quat DrivingAnimationPath::GetMotorcycleRotationAtDistance(float distance, Wrap endOfPathInstruction) const {
    const Vec3 along = pathSource->RotationAt(distance, endOfPathInstruction) * kForward;
    return LookRotation(glm::cross(kUp, along));
}

void DrivingAnimationPath::AddKeyframeAfter(int k) {
    if (k < 0 || k >= static_cast<int>(keyframes.size())) return;
    const Keyframe copy = keyframes[static_cast<size_t>(k)];
    keyframes.insert(keyframes.begin() + k + 1, copy);
}

void DrivingAnimationPath::RemoveKeyframeAt(int k) {
    // An index out of range changes nothing, which covers an empty list too.
    if (k < 0 || k >= static_cast<int>(keyframes.size())) return;
    keyframes.erase(keyframes.begin() + k);
}

void DrivingAnimation::DriveOnPath(Ref<DrivingAnimationPath> p) {
    path = p;
    // Dropping the old subscription first keeps edits to a former path from moving this object,
    // even when the new path is null.
    pathUpdates_.Reset();
    if (p && p->pathSource) pathUpdates_ = p->pathSource->pathUpdatedEvent.Subscribe([this] { OnPathChanged(); });
}

void DrivingAnimation::OnPathChanged() {
    if (path && path->pathSource) distanceTravelled = path->pathSource->ClosestDistance(Owner().Position());
}

void DrivingAnimation::OnFrame() {
    if (!path || !path->pathSource) return;
    const BezierPath& line = *path->pathSource;
    // The distance grows without wrapping; the path calls apply the end rule, and
    // GetInterpolatedTurn does its own wrapping.
    distanceTravelled += speed * Time::Delta();
    Owner().SetPosition(line.PointAt(distanceTravelled, endOfPathInstruction));
    pathRotation = line.RotationAt(distanceTravelled, endOfPathInstruction);
    // A rider faces its object's -z.
    Owner().SetRotation(LookRotation(-(pathRotation * kForward)));
    // The lean changes by at most 0.5 a second: a turn of 0.1 degrees asks for 0.2, reached from
    // upright in 0.4 seconds.
    turn = MoveTowards(turn, 2 * path->GetInterpolatedTurn(distanceTravelled), 0.5f * Time::Delta());
    if (player) player->SetLeanRotation(turn);
}

}  // namespace velo
