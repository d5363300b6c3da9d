#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"

namespace velo {

class Object;

/// The pose half of an `Object`.
///
/// Whatever is moved inside a fixed step is drawn smoothly: from the frame's last step until the next one, it stands
/// (and reads as standing) between its last two stepped poses, and each step begins from the true pose again. So step
/// handlers see the simulation, and frame handlers, cameras among them, see what will be drawn. Writing a position or
/// rotation outside a step makes that the true one.
class Transform : public Referable {
public:
    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalEuler() const { return EulerAngles(local_.rotation); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position) { WritePosition(position); }
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return InWorld().position; }
    Quat Rotation() const { return InWorld().rotation; }
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    /// Exact unless a turned object has an unevenly scaled ancestor.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position) { SetPrecisePosition(position); }
    void SetRotation(Quat rotation);
    void SetWorldEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetWorldScale(Vec3 scale);
    void SetPose(Vec3 position, Quat rotation);

    /// Far down the road a float is coarse enough to shake the picture: cameras follow, and drawing works, with these.
    const PreciseVec3& PrecisePosition() const { return InWorld().position; }
    void SetPrecisePosition(const PreciseVec3& position);
    /// Where the next step will find the object, as opposed to where it is drawn. Its ancestors count as drawn.
    PreciseVec3 TruePosition() const;
    Quat TrueRotation() const;
    /// Rotation and scale from local to world space.
    const Mat3& Basis() const { return InWorld().basis; }
    /// Differs from the last reading whenever the world pose may have changed since.
    uint32_t PoseVersion() const { return InWorld().version; }
    /// Differs from the last reading whenever something of this object itself may have changed since: its local pose
    /// or scale, whether it is active, its children or their order, its components or whether they run, or the
    /// rectangle or fade that one of those gives it. Nothing that its ancestors or descendants do counts. What is read
    /// of an object in one frame can thus be kept for the next while its revision stays the same.
    uint32_t Revision() const { return revision_; }
    /// Moves the revision on, for a component whose change others may have read.
    void NoteChange() { ++revision_; }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// In world space.
    void Move(Vec3 offset) { SetPrecisePosition(PrecisePosition() + PreciseVec3(offset)); }
    /// About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(local_.rotation * Euler(degrees))); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp);

    Vec3 TransformPoint(Vec3 local) const { return PrecisePosition() + PreciseVec3(Basis() * local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return ToLocal(world); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    /// Makes this step's move a jump that is not drawn in between. A move of many metres is one by itself.
    void Snap();

protected:
    Transform() = default;
    ~Transform() = default;

    /// Marks the world pose of this and its descendants as out of date, after a change of its own.
    void Invalidate() {
        ++revision_;
        // A stale object has only stale descendants, since recomputing one recomputes its ancestors.
        if (!stale_) MarkStale();
    }

private:
    friend class Interpolator;

    struct Pose {
        PreciseVec3 position;
        Quat rotation;
    };
    struct WorldPose : Pose {
        Mat3 basis;
        uint32_t version = 0;
    };
    /// Only meaningful while the interpolator lists this.
    struct Stepped {
        Pose from, to;
        bool listed = false, blendPosition = false, blendRotation = false;
    };

    const Object& Self() const;
    const WorldPose& InWorld() const {
        if (stale_) Recompute();
        return world_;
    }
    void Recompute() const;
    void MarkStale();  ///< Of one that is not stale yet.
    PreciseVec3 ToLocal(const PreciseVec3& world) const;
    void WritePosition(const PreciseVec3& local);

    Pose local_;
    Vec3 scale_ = kOne;
    mutable WorldPose world_;
    mutable bool stale_ = true;
    uint32_t revision_ = 0;
    Stepped stepped_;
};

}  // namespace velo
