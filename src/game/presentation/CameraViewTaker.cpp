#include "game/presentation/CameraViewTaker.h"

#include <array>
#include <span>

#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/CameraClearance.h"
#include "game/presentation/CameraUtilities.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/Player.h"
#include "game/rider/Ragdoll.h"
#include "game/services/ScreenshotManager.h"

namespace velo {
namespace {

const Object& ChooseView(const Player& rider) {
    // Held in place, as a close call takes its picture in the middle of a run.
    std::array<const Object*, CameraViewTaker::possibleViews.size()> goodViews{};
    size_t good = 0;
    for (const std::string_view name : CameraViewTaker::possibleViews) {
        const Object& view = *rider.GetView(name);
        const Vec3 from = view.Position();
        // A ray does not see the car that it begins in.
        if (PhysicsSystem::Current().CheckSphere(from, 0.1f, MaskOf(PhysicsManager::Car))) continue;
        if (CameraViewTaker::RaycastNoCars(from, Normalized(rider.Owner().Position() - from), 2)) {
            goodViews[good++] = &view;
        }
    }
    const std::span found = std::span(goodViews).first(good);
    return found.empty() ? *rider.GetView(Random().Pick(CameraViewTaker::possibleViews)) : *Random().Pick(found);
}

/// Where a crash picture may stand, from the body: ahead of it and to either side, or beside it. The road runs
/// along z, so each keeps the body between the camera and the open road rather than the roadside.
constexpr std::array<Vec3, 4> kCrashViews = {Vec3{1.6f, 1.2f, 2.3f}, Vec3{-1.6f, 1.2f, 2.3f}, Vec3{2.6f, 1.4f, -0.6f},
                                             Vec3{-2.6f, 1.4f, -0.6f}};
constexpr float kCrashFieldOfView = 42;

/// On the road's side of the walls, with nothing in front of the body.
bool ClearCrashView(const PreciseVec3& body, Vec3 offset) {
    const PreciseVec3 from = body + PreciseVec3(offset);
    return std::abs(from.x) < CameraUtilities::kSideLimit - 0.5 && CameraClearance::ClearSight(from, body, 0.4f);
}

}  // namespace

bool CameraViewTaker::RaycastNoCars(Vec3 position, Vec3 direction, float distance) {
    return !PhysicsSystem::Current().Raycast({position, direction}, distance, MaskOf(PhysicsManager::Car));
}

void CameraViewTaker::TakeScoreScreenshot() const {
    Player* rider = GameState::i().Player;
    if (!rider) return;
    GameCamera& rig = *GameCamera::i();
    const PreciseVec3 position = rig.Owner().PrecisePosition();
    const Quat rotation = rig.Owner().Rotation();
    const float fieldOfView = rig.FieldOfView();
    // The first-person view hides the figure, and the picture would be of an empty bike.
    const bool firstPerson = rider->FirstPerson();

    if (firstPerson) rider->SetFirstPersonView(false);
    rig.SetTransform(ChooseView(*rider));
    rig.SetFOV(46);
    ScreenshotManager::i()->TakeSceneShot(ScreenshotManager::kScore);

    if (firstPerson) rider->SetFirstPersonView(true);
    rig.SetFOV(fieldOfView);
    rig.Owner().SetPrecisePosition(position);
    rig.Owner().SetRotation(rotation);
}

void CameraViewTaker::TakeCrashScreenshot() const {
    const Player* rider = GameState::i().Player;
    const Ragdoll* ragdoll = rider ? rider->RiderRagdoll().Get() : nullptr;
    if (!ragdoll || !ragdoll->bipedTransform) return ScreenshotManager::i()->TakeSceneShot(ScreenshotManager::kCrash);

    GameCamera& rig = *GameCamera::i();
    const PreciseVec3 position = rig.Owner().PrecisePosition();
    const Quat rotation = rig.Owner().Rotation();
    const float fieldOfView = rig.FieldOfView();

    const PreciseVec3 body = ragdoll->bipedTransform->PrecisePosition();
    const auto clear = std::ranges::find_if(kCrashViews, [&](Vec3 offset) { return ClearCrashView(body, offset); });
    const Vec3 offset = clear == kCrashViews.end() ? kCrashViews.front() : *clear;
    // A little above the body's middle, so that the ground it lies on fills the lower part of the picture.
    rig.Owner().SetPrecisePosition(body + PreciseVec3(offset));
    rig.Owner().SetRotation(LookRotation(Normalized(Vec3{0, 0.3f, 0} - offset)));
    rig.SetFOV(kCrashFieldOfView);
    ScreenshotManager::i()->TakeSceneShot(ScreenshotManager::kCrash);

    rig.SetFOV(fieldOfView);
    rig.Owner().SetPrecisePosition(position);
    rig.Owner().SetRotation(rotation);
}

}  // namespace velo
