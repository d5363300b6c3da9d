#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"
#include "game/frame/Script.h"

namespace velo {

class Camera;
class Collider;
class SeeThroughTraffic;

/// Hides what stands between the game's camera and the rider or display bike that it shows, where it hides the rider
/// and fills much of the picture, and what fills the picture just in front of a camera that shows no rider: a vehicle
/// that the camera is in or right behind, the roof of one that it glides over. The cameras keep their places; what is
/// in the way turns invisible while it is, and fades back through `SeeThroughTraffic` once it is not.
class ClearView : public Script {
public:
    /// What may stand in the way: traffic, hazards, barriers, and the bulk of a prop that nothing else meets.
    static LayerMask Layers();

    /// Of the picture, nearer than the rider: more than this is in the way. A little under the quarter at which a
    /// player notices, as a collider's box is measured here and not what is drawn.
    static constexpr float kBlocking = 0.2f;
    /// Units: where a camera shows no rider, what is nearer than this counts.
    static constexpr float kFirstUnits = 3;
    /// Units beyond the first over which what a camera nears fades out, rather than vanishing at once.
    static constexpr float kFadeUnits = 2;

private:
    /// After the cameras, and before `SeeThroughTraffic` applies what it and this have asked for.
    int Order() const override;
    void OnCreate() override;
    void OnLateFrame() override;

    /// How opaque the collider's thing may be drawn, in the view of a camera at `eye` looking at `subject` (or at
    /// nothing): 1 where it is not in the way.
    static float Opacity(const Camera& camera, const Collider& collider, const PreciseVec3& eye,
                         const PreciseVec3* subject);

    Ref<SeeThroughTraffic> seeThrough_;
};

}  // namespace velo
