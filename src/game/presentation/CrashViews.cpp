/*
 * Poses two views of a thrown rider from the same animated offset and multiplier, one on the
 * offset's side of the body and one opposite. Both leave their pose alone while there is no
 * ragdoll body to look at.
 */
#include "game/presentation/CrashViews.h"

#include "engine/physics/Rigidbody.h"
#include "game/presentation/CameraAnimations.h"
#include "game/presentation/CameraUtilities.h"
#include "game/rider/Player.h"
#include "game/rider/Ragdoll.h"

namespace velo {
namespace {

constexpr float kLowest = 5;    ///< Just above the tallest vehicle.
constexpr float kMaxClimb = 5;  ///< How far above or below the body its flight can take the view.

}  // namespace

void RagdollCamera::SetTestRagdoll(Ragdoll& ragdoll) { testRagdoll_ = ragdoll; }

void RagdollCamera::UpdateCamera(float deltaTime) {
    // The rider is asked only while no ragdoll is held, so one set by hand takes precedence.
    if (!testRagdoll_ && Rider()) testRagdoll_ = Rider()->RiderRagdoll();
    const Ragdoll* ragdoll = testRagdoll_;
    if (!ragdoll || !ragdoll->bipedTransform) return;

    const PreciseVec3& body = ragdoll->bipedTransform->PrecisePosition();
    const float multiplier = CameraAnimations::i()->CrashCameraMultiplier();
    // Smoothing keeps a sudden change of the body's speed, as at a bounce, from jerking the view's
    // height.
    smoothYVelocity_ = Lerp(smoothYVelocity_, ragdoll->body->velocity.y, yVelocitySmoothing * deltaTime);

    PreciseVec3 place = body + PreciseVec3(CameraAnimations::i()->CrashCameraOffset() * multiplier);
    place.x = std::clamp<double>(place.x, -CameraUtilities::kSideLimit, CameraUtilities::kSideLimit);
    // The smoothed speed serves as a height above the body. With the body at 2 and a multiplier of
    // 1, a speed of 8 is held to 5 and gives 7; a speed of -8 gives -3, raised to 5.
    place.y = std::max<double>(body.y + Clamp(smoothYVelocity_, -kMaxClimb, kMaxClimb * multiplier), kLowest);
    SetPosition(place);
    // Aiming measures from the view's own position, so it must follow the move.
    AimAt(body);
}

void RagdollReverseCamera::UpdateCamera(float) {
    const Ragdoll* ragdoll = Rider() ? Rider()->RiderRagdoll().Get() : nullptr;
    if (!ragdoll || !ragdoll->bipedTransform) return;
    const PreciseVec3& body = ragdoll->bipedTransform->PrecisePosition();
    const Vec3 offset = CameraAnimations::i()->CrashCameraOffset() * CameraAnimations::i()->CrashCameraMultiplier();
    // Only the offset's x and z are mirrored. The height is a fifth of the body's, so a body at 10
    // is seen from 2, and never below 0.
    SetPosition({body.x - offset.x, std::max(body.y / 5, 0.0), body.z - offset.z});
    AimAt(body);
}

}  // namespace velo
