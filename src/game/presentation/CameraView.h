#pragma once

#include "game/frame/Script.h"
#include "game/presentation/CameraViewType.h"

namespace velo {

class GameCamera;
class Player;

/// One way of looking at the scene. It keeps its own object posed, shown or not, so that the rig can copy it or blend
/// between two views that both move. The rig finds its views under the object "Camera Views".
class CameraView : public Script {
public:
    CameraViewType Type() const { return cameraType_; }
    bool Visible() const { return visible_; }

    const PreciseVec3& Position() const { return Owner().PrecisePosition(); }
    void SetPosition(const PreciseVec3& position) { Owner().SetPrecisePosition(position); }
    Quat Rotation() const { return Owner().Rotation(); }
    void SetRotation(Quat rotation) { Owner().SetRotation(rotation); }

    /// A move of a fixed length is under way.
    virtual bool IsAnimating() const { return false; }
    /// Also sets whether the rig updates in fixed steps; most views want it once a frame.
    virtual void Show();
    /// A blend has begun, towards this view or away from it.
    virtual void Transition(bool /*to*/) {}
    virtual void Hide() { visible_ = false; }
    virtual void UpdateCamera(float /*deltaTime*/) {}
    /// Whether `UpdateCamera` poses it from the scene as it stands, carrying nothing over from earlier frames. Outside
    /// a blend, the rig then poses it only while it is the current view, and again as it becomes so.
    virtual bool Memoryless() const { return false; }

    /// For developers: the only way to the views that the game itself never selects.
    void DebugShow();

protected:
    explicit CameraView(CameraViewType type) : cameraType_(type) {}

    static GameCamera& Rig();
    /// Null while the rig follows no one.
    static Player* Rider();

    /// Stands `offset` from a point of the world.
    void PlaceAt(const PreciseVec3& point, Vec3 offset) { SetPosition(point + PreciseVec3(offset)); }
    /// Turns towards the place `offset` from a point, unless it stands right there.
    void AimAt(const PreciseVec3& point, Vec3 offset = {});

    bool visible_ = false;

private:
    CameraViewType cameraType_;
};

}  // namespace velo
