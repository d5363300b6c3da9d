#include "game/presentation/CameraViewTaker.h"

#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/Player.h"
#include "game/services/ScreenshotManager.h"

namespace velo {
namespace {

const Object& ChooseView(const Player& rider) {
    std::vector<const Object*> goodViews;
    for (const std::string_view name : CameraViewTaker::possibleViews) {
        const Object& view = *rider.GetView(name);
        const Vec3 from = view.Position();
        // A ray does not see the car that it begins in.
        if (PhysicsSystem::Current().CheckSphere(from, 0.1f, MaskOf(PhysicsManager::Car))) continue;
        if (CameraViewTaker::RaycastNoCars(from, Normalized(rider.Owner().Position() - from), 2)) {
            goodViews.push_back(&view);
        }
    }
    return goodViews.empty() ? *rider.GetView(Random().Pick(CameraViewTaker::possibleViews))
                             : *Random().Pick(goodViews);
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

}  // namespace velo
