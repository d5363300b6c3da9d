#pragma once

#include <span>
#include <vector>

#include "engine/animation/BezierPath.h"
#include "engine/animation/Timeline.h"
#include "game/frame/Script.h"

namespace velo {

class Player;

/// An object that a lean track rolls from side to side.
class AnimatedCube : public Script {
public:
    float lean = 0;

    /// -1 is fully to the left and 1 to the right: a roll of 35 degrees.
    void SetLeanRotation(float l);
};

/// One clip of a lean track.
struct PlayerTurnControlAsset {
    float lean = 1;
};

/// A timeline track that leans its object by the clips that are playing, each in proportion to its weight. With no
/// clip playing the object stands upright.
class PlayerTurnControlTrack final : public ClipTrack<PlayerTurnControlAsset> {
public:
    explicit PlayerTurnControlTrack(AnimatedCube& bound) : bound_(bound) {}

private:
    void Mix(std::span<const Clip> clips) override;

    Ref<AnimatedCube> bound_;
};

/// A path to drive along, with keyframes that are kept for whoever edits it.
class DrivingAnimationPath : public Script {
public:
    struct Keyframe {
        float point = 0;  ///< Distance along the path.
        float speed = 0;
        float turn = 0;
    };

    Ref<BezierPath> pathSource;
    std::vector<Keyframe> keyframes;
    int selectedKeyframe = 0;

    /// How far, in degrees, the path turns over its last hundredth of a unit before `distance`; 0 on a straight
    /// stretch and on a path of no length. A distance beyond the end is taken round the loop.
    float GetInterpolatedTurn(float distance) const;
    /// Facing across the path, to its right.
    Quat GetMotorcycleRotationAtDistance(float distance, Wrap endOfPathInstruction) const;
    /// Copies keyframe `k` in right after it; a `k` out of range changes nothing.
    void AddKeyframeAfter(int k);
    void RemoveKeyframeAt(int k);
};

/// Drives its object along a path at an even speed, facing the way it goes as a rider does, and leans a rider into the
/// curves.
class DrivingAnimation : public Script {
public:
    Ref<DrivingAnimationPath> path;
    float speed = 5;  ///< Units along the path each second.
    Wrap endOfPathInstruction = Wrap::Loop;
    Ref<Player> player;
    float distanceTravelled = 0;
    Quat pathRotation{1, 0, 0, 0};
    float turn = 0;  ///< The lean handed to the rider.

    void DriveOnPath(Ref<DrivingAnimationPath> p);
    /// Picks up from where the object stands on the edited path.
    void OnPathChanged();

private:
    void OnStart() override { DriveOnPath(path); }
    void OnFrame() override;

    Subscription pathUpdates_;
};

}  // namespace velo
