/*
 * Builds the template of a rider: a frozen body with `Player` on the root, and under it the
 * vehicle with its colliders and views, the camera mount and the text anchor. The root is scaled
 * up, so lengths in world units are either divided by `kRootScale` or used below a child from
 * `AddUnscaled`. `Player` has to be added before `AddColliders` and `AddViews`, which fill in its
 * fields.
 */
#include "content/player/PlayerCore.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/GameSettings.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/CharacterController.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/scoring/ScoreCollider.h"

namespace velo {
namespace {

/// A worn helmet is the root's child, and at this scale it is as large as a loose one. The root's other children undo
/// it.
constexpr float kRootScale = 6.298f;
// Both `Player` and the `CharacterController` of its sphere get this value, so that they agree on
// the offset.
constexpr Vec3 kGroundOffset{0, -0.6f, 0};
constexpr Vec3 kRiderSize{0.7f, 1.6f, 2.4f};
// Half the height of `kRiderSize`, so the box reaches from the origin up to 1.6.
constexpr Vec3 kRiderCenter{0, 0.8f, 0};

/// A child of the root, in and at whose place a unit is a world unit.
Object& AddUnscaled(Object& root, std::string name, Vec3 position = {}) {
    // The position is divided too, because the root's scale also stretches it: a height of 1.5 is
    // stored as about 0.238, and 0.238 times 6.298 is 1.5 again.
    Object& child = root.AddChild(std::move(name), position / kRootScale);
    child.SetLocalScale(1 / kRootScale);
    return child;
}

Object& AddOnLayer(Object& parent, std::string name, int layer) {
    Object& child = parent.AddChild(std::move(name));
    child.SetLayer(layer);
    return child;
}

Object& AddView(Object& parent, std::string name, Vec3 position, Vec3 target) {
    Object& view = parent.AddChild(std::move(name), position);
    // Both points are in the parent's space, which makes their difference a local direction. They
    // must not coincide, or there is no direction to look in.
    view.SetLocalRotation(LookRotation(target - position));
    return view;
}

void BuildSphere(Object& root) {
    root.Add<Rigidbody>().constraints = Freeze::All;
    root.Add<CharacterController>().groundOffset = kGroundOffset;
}

void AddBody(Object& root) {
    // This box sits on the scaled root itself, hence the division: the length of 2.4 is stored as
    // about 0.381.
    root.Add<BoxCollider>(kRiderSize / kRootScale, kRiderCenter / kRootScale);
    auto& body = root.Add<Rigidbody>();
    body.constraints = Freeze::All;
    body.useGravity = false;
    body.swept = true;
    body.mass = 180;
    body.drag = 1;
    body.angularDrag = 0.6f;
}

/// They lie within the crash collider, because they are also on once a spell of invincibility has ended.
Object& AddWreckColliders(Object& vehicle) {
    Object& wreck = AddOnLayer(vehicle, "Crash Colliders", PhysicsManager::GhostMotorcycle);
    constexpr PhysicsMaterial kBouncy{.friction = 0.5f, .bounce = 0.5f};
    wreck.Add<BoxCollider>(Vec3{0.44f, 0.7f, 1.3f}, Vec3{0, 0.65f, 0}).material = kBouncy;
    // The wheels reach 0.82 + 0.3 = 1.12 along z, just inside the crash collider's 1.2, and down
    // to 0.04 above its base. Larger values would break the rule above.
    for (const float z : {-0.82f, 0.82f}) wreck.Add<SphereCollider>(0.3f, Vec3{0, 0.34f, z}).material = kBouncy;
    wreck.SetActive(false);
    return wreck;
}

void AddColliders(Player& player, Object& vehicle) {
    // The same box as on the root, but undivided, since the vehicle has already undone the scale.
    AddOnLayer(vehicle, "Crash Collider", PhysicsManager::Motorcycle).Add<BoxCollider>(kRiderSize, kRiderCenter);
    player.crashCollidersGO = AddWreckColliders(vehicle);

    Object& nearMiss = AddOnLayer(vehicle, "Near Miss", PhysicsManager::NearMiss);
    // At 5 wide it reaches 2.5 to either side, 2.15 beyond the rider's own box. As a trigger it
    // notices traffic without pushing it.
    nearMiss.Add<BoxCollider>(Vec3{5, 3, 4}, Vec3{0, 1.5f, 0}).isTrigger = true;
    player.scoreCollider = nearMiss.Add<ScoreCollider>();
}

/// The nose points to -z, so the rider's left is at +x.
void AddViews(Player& player, Object& vehicle) {
    Object& rider = vehicle.AddChild("Rider");
    AddView(rider, "Front Tire Left View", {1.3f, 0.45f, -2.9f}, {0, 1, 0.3f});
    AddView(rider, "Front Tire Right View", {-1.3f, 0.45f, -2.9f}, {0, 1, 0.3f});
    AddView(rider, "Left View", {3.4f, 1.2f, -0.9f}, {0, 0.95f, 0});
    AddView(rider, "Right View", {-3.4f, 1.2f, -0.9f}, {0, 0.95f, 0});
    player.firstPersonViewTransform = AddView(rider, "First Person View", {0, 1.6f, 0.1f}, {0, 1, -10});

    Object& mount = AddUnscaled(player.Owner(), "Camera Mount", {0, 1.5f, 0});
    // The half turn makes the mount's +z point where the nose does. So the view at z -3.9 is
    // behind the rider and its target at 12 is ahead, while the first person view, under the
    // unturned vehicle, looks towards -z.
    mount.SetLocalEuler({0, 180, 0});
    player.thirdPersonViewTransform = AddView(mount, "Third Person View", {0, 0.75f, -3.9f}, {0, -0.6f, 12});
}

void BuildPlayerCore(Object& root) {
    root.SetLayer(PhysicsManager::MotorcycleMovement);
    root.SetLocalScale(kRootScale);
    AddBody(root);

    auto& player = root.Add<Player>();
    root.Add<PlayerSpawner>();
    player.gameSettings = GameSettings::Shipped();
    // Only the name and the builder are stored; the sphere is not a child made here.
    player.characterControllerPrefab = {"Physics Sphere", BuildSphere};
    player.groundOffset = kGroundOffset;

    Object& vehicle = AddUnscaled(root, "Vehicle");
    player.vehicleModel = player.mesh = vehicle;
    AddColliders(player, vehicle);
    AddViews(player, vehicle);
    player.floatingTextTrans = AddUnscaled(root, "Floating Text Anchor", {0, 2.35f, 0});
}

}  // namespace

Template PlayerCore() { return {"Player", BuildPlayerCore}; }

}  // namespace velo
