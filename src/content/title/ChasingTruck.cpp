#include "content/title/ChasingTruck.h"

#include "content/traffic/Lamps.h"
#include "content/traffic/VehicleModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/frame/PhysicsManager.h"
#include "game/screens/TitleTire.h"
#include "game/screens/TitleTruck.h"
#include "game/world/CarManager.h"

namespace velo {
namespace {

/// Where it stands on the body, by the box round what is drawn of it.
Bounds AddSpareTire(Object& body, Vec3 position, const MaterialPtr& paint) {
    static const MeshPtr mesh =
        (Torus(0.36f, 0.16f, 18, 8).Smooth().Paint(kRubber) + Cylinder(0.26f, 0.2f, 12, 0.05f).Paint(kChrome))
            .TurnX(90)
            .Finish();
    Object& tire = body.AddChild("Spare Tire", position);
    tire.Add<MeshRenderer>(mesh, paint);
    tire.Add<SphereCollider>(0.6f);
    tire.Add<TitleTire>().bumpCrumb = {AudioClip::Named("title/boing"), 0.7f};
    return {mesh->bounds.center + position, mesh->bounds.extents};
}

}  // namespace

TitleTruck& AddChasingTruck(Scene& scene, Vec3 position) {
    static const Coachwork model = vehicles::SemiTruck(Rgb(0x1FAE58));
    static const MeshPtr bodyMesh = model.near.Finish();
    static const MeshPtr axleMesh =
        Wheel(model.wheelRadius, model.wheelRadius * 0.85f).Move({model.size.x / 2, 0, 0}).Mirror().Finish();
    const MaterialPtr paint = MakeMaterial(CarManager::HighQualityCarShader().name);

    Object& root = scene.Add("Title Truck", position);
    auto& truck = root.Add<TitleTruck>();
    Object& body = root.AddChild("Body");
    truck.truckBodyTransform = body;
    body.Add<MeshRenderer>(bodyMesh, std::vector{paint, DecalMaterial()});
    for (const float z : model.axles) {
        Object& axle = body.AddChild("Axle", {0, model.wheelRadius, z});
        axle.Add<MeshRenderer>(axleMesh, paint);
        truck.wheelTransforms.emplace_back(axle);
    }
    const Bounds tire = AddSpareTire(body, {0, 1.45f, model.Front() + 0.2f}, paint);
    AddBlobShadow(root, {model.size.x, model.size.z});

    auto& engine = root.Add<AudioSource>();
    engine.SetClip(AudioClip::Named("traffic/engine-truck"));
    engine.loop = engine.playOnEnable = true;
    engine.volume = 0.2f;

    // Its bulk, which nothing meets but a camera that looks for what stands in its way. The layer is set last, as
    // children take their parent's: the tyre must stay where a tap finds it.
    root.SetLayer(PhysicsManager::IgnoreRaycast);
    const Bounds bulk = bodyMesh->bounds.Including(tire);
    root.Add<BoxCollider>(bulk.Size(), bulk.center);
    return truck;
}

}  // namespace velo
