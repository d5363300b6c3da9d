#pragma once

#include <optional>
#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

/// Pans the map's camera with one finger, glides on after a fling, and keeps inside the rectangle of two markers.
class MapView : public SingletonScript<MapView> {
public:
    Ref<Object> cameraViewTransform;                      ///< The camera's home pose; its height never changes.
    float panMultiplier = 1;                              ///< 1: the land stays under the finger.
    float inertiaDuration = 0.72f;                        ///< The glide's time scale, in seconds.
    float postScrollBoost = 1;                            ///< 1: the map glides on at the finger's speed.
    Ref<Object> lowerLeftTransform, upperRightTransform;  ///< Only their x and z count.

    void Show();
    /// Also ends an ease that is under way, which would otherwise carry the camera off whatever view comes next.
    void Hide();
    /// Centres the camera on a point of the land.
    void MoveToPoint(Vec3 pos, bool immediately);
    /// Eases the camera along the ground by that much, within the map, or puts it there at once.
    void MoveBy(Vec3 delta, bool immediately = false);
    /// Whether an ease begun by `MoveBy` or `MoveToPoint` is under way.
    bool Easing() const { return RoutineRunning("MoveHelper"); }
    Vec3 ClampPos(Vec3 pos) const;
    /// What the edges of the map would take off a move of the camera by that much along the ground.
    Vec3 Blocked(Vec3 delta) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

    void HandleTouches();
    void Drag();
    void Glide();
    /// The land under that pixel of the screen, at the height of what the camera looks at.
    std::optional<Vec3> GroundUnder(Vec2 pixel) const;
    /// The velocity of the land under the finger, in units a second across and along the map, as the last few steps
    /// saw the finger move.
    Vec2 GetMovementVelocity() const;
    Object& CameraRig() const;
    Routine MoveHelper(Vec3 target);

    Vec2 inputStartPos_, currentInputPos_;
    Vec3 cameraPosition_;  ///< When the finger went down.
    Vec3 startPos_, cameraStartOffset_;
    Vec2 scrollVelocity_;  ///< Of the land under the finger at its release, in units a second.
    float touchEndedTime_ = 0;
    Vec2 lastVelocity_;  ///< Of the finger in the last frame, in pixels a second.
    bool active_ = false;
    std::vector<Vec2> inputHistory_;
    Vec3 cameraViewSize_;
    int currentFingerId_ = -1;
};

}  // namespace velo
