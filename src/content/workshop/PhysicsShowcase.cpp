/*
 * Throws a jointed dummy at a kinematic car every six seconds, and draws the bodies from their
 * colliders rather than from separate models. The scene holds the road, the car, a sun and a
 * camera, and the camera's object also carries the Thrower. Its routine creates and destroys the
 * dummies and leaves the current pelvis in `followed_`, which the late frame step reads to place
 * the camera.
 */
#include "content/workshop/PhysicsShowcase.h"

#include "content/kit/Solids.h"
#include "content/workshop/CrashDummy.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/frame/PhysicsManager.h"

namespace velo {
namespace {

void Show(Object& object, const Shape& shape) { object.Add<MeshRenderer>(shape.Finish(), MakeMaterial("Lit")); }

/// Draws each collider under an unscaled object exactly as physics sees it.
void ShowColliders(Object& root, Color color) {
    // The volume is in world space but the mesh hangs on the object, so the object's rotation is
    // taken out again. Sizes are not converted, which is why the object must be unscaled. A
    // capsule's `half.y` leaves out the caps: 0.2 with a radius of 0.1 gives a full length of 0.6.
    for (const Collider* collider : root.GetAllInChildren<Collider>()) {
        Object& object = collider->Owner();
        const Volume& volume = collider->WorldVolume();
        Shape shape = volume.kind == Volume::Kind::Box
                          ? Box(volume.half * 2.f, 0.04f)
                          : Capsule(volume.radius, 2 * (volume.half.y + volume.radius)).Smooth();
        Show(
            object,
            shape.Turn(Inverse(object.Rotation()) * glm::quat_cast(volume.axes)).Move(collider->Center()).Paint(color));
    }
}

void BuildDummy(Object& root) {
    root.SetLayer(PhysicsManager::Ragdoll);
    BuildCrashDummy(root);
    ShowColliders(root, Rgb(0xFFB81C));
}

void BuildCar(Object& root) {
    root.SetLayer(PhysicsManager::Car);
    root.Add<Rigidbody>().isKinematic = true;
    // The body spans heights 0.3 to 1.2 and the cabin 1.2 to 2, so the two boxes meet without a
    // gap.
    root.Add<BoxCollider>(Vec3{2.6f, 0.9f, 6}, Vec3{0, 0.75f, 0});
    root.Add<BoxCollider>(Vec3{2.3f, 0.8f, 2.8f}, Vec3{0, 1.6f, 0});
    ShowColliders(root, Rgb(0x2E7BD6));
    Shape wheels = Cylinder(0.5f, 0.4f).TurnZ(90).Move({1.15f, 0.5f, -1.9f}).Paint(Rgb(0x202226));
    Show(root, wheels.Repeat(2, {0, 0, 3.8f}).Mirror());
}

void BuildRoad(Object& root) {
    root.SetLayer(PhysicsManager::Road);
    root.Add<PlaneCollider>();
    // Thirty dashes run from z = -60 to 85 on each side, raised by 0.01 so that they do not
    // flicker against the floor.
    Shape dashes = Floor({0.2f, 2}).Move({3, 0.01f, -60}).Repeat(30, {0, 0, 5}).Mirror();
    Show(root, Floor({600, 600}).Paint(Rgb(0x5A5E66)) + dashes);
}

/// Throws the dummies, and keeps its camera beside the one that is flying.
class Thrower final : public Component {
    void OnStart() override { StartRoutine(Throw()); }

    Routine Throw() {
        for (;;) {
            const Vec3 start{random_.Float(-0.6f, 0.6f), 0.7f, -12};
            const Ref<Object> dummy = Instantiate({"Dummy", BuildDummy}, start, Euler(30, random_.Float(-30, 30), 0));
            // Every bone gets the same velocity, so the dummy sets off as a whole without
            // straining its joints. At 18 along z it covers the 9 units from its start to the
            // car's near face at z = -3 in about half a second.
            for (Rigidbody* bone : dummy->GetAllInChildren<Rigidbody>()) bone->velocity = {0, 4.9f, 18};
            followed_ = dummy->Child("Pelvis");
            co_await Seconds(6);
            dummy->Destroy();
        }
    }

    void OnLateFrame() override {
        // There is nothing to follow until the first throw.
        if (!followed_) return;
        // Only z follows the pelvis, so the camera glides alongside at a fixed height. It must
        // move before it turns, as LookAt depends on where it stands.
        Owner().SetPosition({7, 3, followed_->Position().z - 2});
        Owner().LookAt(followed_->Position());
    }

    RandomSequence random_;
    Ref<Object> followed_;
};

void BuildScene(Scene& scene) {
    scene.Add({"Road", BuildRoad});
    scene.Add({"Car", BuildCar});
    scene.AddWith<Light>("Sun").Owner().SetWorldEuler({50, -50, 0});

    Camera& camera = scene.AddWith<Camera>("Camera");
    camera.fieldOfView = 45;
    camera.backgroundColor = Rgb(0x9CCBF0);
    camera.Owner().SetTag("MainCamera");
    camera.Owner().Add<Thrower>();
}

}  // namespace

void RegisterPhysicsShowcase() { RegisterScene("Physics Showcase", BuildScene); }

}  // namespace velo
