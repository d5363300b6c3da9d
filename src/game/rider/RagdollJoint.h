#pragma once

#include <string_view>

#include "game/frame/Script.h"
#include "game/rider/RagdollBone.h"

namespace velo {

class LineRenderer;
class Ragdoll;

/// A bone that can break. It stands beside the bone's collider, and judges the impacts on it.
class RagdollJoint : public Script {
public:
    RagdollBone boneType = RagdollBone::Pelvis;
    bool hasParent = true;  ///< The highlight runs from this object to its parent.

    /// A bone breaks once. A full break costs twice what a fracture does.
    void BreakHelper(bool fracture);
    /// A fractured bone is broken too.
    bool Broken() const { return broken_; }
    bool Fractured() const { return fractured_; }
    float MaxHitVelocity() const { return maxHitVelocity_; }

    /// The price of a fracture.
    int GetBoneCost() const;
    std::string_view GetBoneName() const;

    void ShowBone();
    bool BoneVisible() const { return showBone_; }

    void OnCollision(const Collision& collision) override;
    /// A touch that outlasts the first moments of a crash ends the animated flight as a new one would.
    void OnCollisionStay(const Collision& collision) override;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void JudgeImpact(int layer, float force);
    void StopAnimation(int layer) const;

    Ref<Ragdoll> ragdoll_;
    Ref<LineRenderer> lineRenderer_;
    float maxHitVelocity_ = 0;
    bool broken_ = false, fractured_ = false, showBone_ = false;
};

}  // namespace velo
