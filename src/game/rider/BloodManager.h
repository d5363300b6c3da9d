#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class Ragdoll;
struct ContactPoint;

/// The setting for blood, and the splats that a crash leaves on the road.
class BloodManager : public SingletonScript<BloodManager> {
public:
    Template bloodPrefab;  ///< Has a `BloodSplat`, and faces +z.

    bool BloodOn() const { return bloodOn_; }
    void SetBlood(bool on);

    void PlaceSplat(Ragdoll& ragdoll, const ContactPoint& contact, float force);
    void ClearBlood();
    Object& BloodParentTransform();

private:
    void OnCreate() override;
    void OnStart() override { ClearBlood(); }

    Ref<Object> bloodParentTransform_;
    bool bloodOn_ = true;
};

}  // namespace velo
