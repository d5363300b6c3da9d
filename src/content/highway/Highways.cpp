/*
 * Turns each plan into a highway prefab and a sky, registered under the plan's id as functions
 * that make them on request. HighwayModels runs the plan's dress functions once and keeps the
 * finished meshes; BuildHighway then adds one segment prefab for each type, and BuildSegment fills
 * it with scenery, colliders, lane paths and signs. Plans are held by reference all the way down,
 * so they have to outlive whatever is built from them. AddStillHighway skips the prefabs and puts
 * the first segment's scenery, with light, fog and sky, straight into a scene.
 */
#include "content/highway/Highways.h"

#include <fmt/format.h>

#include "content/highway/Backdrop.h"
#include "content/highway/HighwayMaterials.h"
#include "content/highway/Signs.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/PhysicsManager.h"
#include "game/world/RoadPath.h"
#include "game/world/Spawner.h"

namespace velo {
namespace {

constexpr float kDetailDistance = 190;
constexpr float kSimpleModelDistance = 170;

/// The meshes and materials of one highway, which all its instances share.
struct HighwayModels {
    // Members are initialised in the order they are declared, not the order written here. `plan`
    // has to stay declared first, because `road` and `bridge` are made from it.
    explicit HighwayModels(const HighwayPlan& highway)
        : plan(highway), road(RoadMaterial(plan)), bridge(plan.bridge().Finish()) {
        for (const SegmentPlan& segment : plan.segments) {
            // Seeds each segment by highway and position, so it looks the same on every run: the
            // third segment of highway 1001 gets 10012. An eleventh segment would share its seed
            // with the first of highway 1002.
            Roadside side(static_cast<uint64_t>(plan.look.id) * 10 + segments.size());
            segment.dress(side);
            segments.push_back(side.Finish());
        }
    }

    const HighwayPlan& plan;
    MaterialPtr road;
    MeshPtr bridge;
    std::vector<std::vector<Roadside::Stretch>> segments;
};

using Models = std::shared_ptr<const HighwayModels>;

MeshRenderer& AddModel(Object& object, const MeshPtr& mesh, const MaterialPtr& material = SceneryMaterial()) {
    auto& renderer = object.Add<MeshRenderer>(mesh, material);
    renderer.cullDistance = kSightDistance;
    return renderer;
}

void AddScenery(Object& scenery, const HighwayModels& models, size_t type) {
    float z = 0;
    for (const Roadside::Stretch& stretch : models.segments[type]) {
        // Only the road is moved along, because every stretch shares one road mesh that starts at
        // z = 0. The layers added below stay at the origin, as their meshes already carry their
        // place along the segment.
        Object& road = scenery.AddChild("Road", {0, 0, z});
        road.SetTag("Road");
        AddModel(road, RoadMesh(), models.road).castShadows = false;
        AddModel(scenery.AddChild("Land"), stretch.layers[Roadside::kGround]).castShadows = false;
        AddModel(scenery.AddChild("Large"), stretch.layers[Roadside::kLarge])
            .AddDistanceLevel(kSimpleModelDistance, stretch.distantLarge);
        AddModel(scenery.AddChild("Detail"), stretch.layers[Roadside::kDetail]).cullDistance = kDetailDistance;
        z += Roadside::kStretchLength;
    }
}

void AddColliders(Object& root, HighwaySegment& segment) {
    constexpr Vec3 kWall{4, 30, kSegmentLength};
    // Sits at the middle of the segment, since the boxes are centred on their objects. Each wall's
    // inner face then falls exactly on kRoadEdge, and it stands from 1 below the road to 29 above.
    Object& colliders = root.AddChild("Colliders", {0, 0, -kSegmentLength / 2});
    for (const float side : {-1, 1}) {
        Object& wall = colliders.AddChild("Wall", {side * (kRoadEdge + kWall.x / 2), kWall.y / 2 - 1, 0});
        wall.SetLayer(PhysicsManager::Wall);
        wall.Add<BoxCollider>(kWall);
    }
    Object& marker = colliders.AddChild("Spawner");
    marker.Add<BoxCollider>(Vec3{2 * kRoadEdge, 10, 6}).isTrigger = true;
    segment.spawner = marker.Add<Spawner>();
}

/// Along the middles of the two main lanes. The segment is turned half round, so its +x is the road's left.
void AddLanePaths(Object& root, HighwaySegment& segment) {
    constexpr float kLaneX = 4;
    constexpr int kNodes = 5;
    const auto lane = [&root](std::string name, float x) -> RoadPath& {
        Object& path = root.AddChild(std::move(name));
        for (int i = 0; i < kNodes; ++i) {
            // Dividing by one less than the count puts the first node at the segment's start and
            // the last at its end, where the next segment's path begins.
            const float z = -kSegmentLength * static_cast<float>(i) / (kNodes - 1);
            path.AddChild(fmt::format("Node {}", i), {x, 0, z});
        }
        auto& road = path.Add<RoadPath>();
        // Listed now, as an editor stores it, so that a pooled segment's first showing takes nothing from the heap.
        road.RebuildPathList();
        return road;
    };
    segment.leftLanePath = lane("Left Lane Path", kLaneX);
    segment.rightLanePath = lane("Right Lane Path", -kLaneX);
}

/// A segment is laid turned half round, like the rider, so it reaches along its own -z.
void BuildSegment(Object& root, const HighwayModels& models, size_t type) {
    const SegmentPlan& plan = models.plan.segments[type];
    auto& segment = root.Add<HighwaySegment>();
    segment.type = plan.type;
    segment.end = root.AddChild("End", {0, 0, -kSegmentLength});
    AddColliders(root, segment);
    AddLanePaths(root, segment);

    Object& scenery = root.AddChild("Scenery");
    // Scenery is modelled along +z, and this half turn lays it along the segment's -z. Whatever
    // hangs under it therefore uses positive distances: the overhead sign at 330 stands at -330 in
    // the segment. Colliders and paths hang from the root and use -z directly.
    scenery.SetLocalEuler({0, 180, 0});
    AddScenery(scenery, models, type);
    if (plan.addExtras) plan.addExtras(scenery);

    segment.signsTransform = scenery.AddChild("Signs");
    for (const SignPlan& sign : models.plan.signs) {
        // The captured reference is to the element in the plan's own list, not to the loop's
        // variable, so it holds for as long as the plan does.
        segment.roadsideSignPrefabs.push_back({sign.picture, [&sign](Object& object) { BuildSign(object, sign); }});
    }
    segment.overpassSign = scenery.AddChild("Overhead Sign", {0, 0, 330});
    BuildOverheadSign(*segment.overpassSign, models.plan.overheadSign);
    segment.overpassLane = scenery.AddChild("Overpass", {0, 0, kSegmentLength - 2});
    AddModel(*segment.overpassLane, models.bridge);
}

void AddGround(Object& root) {
    Object& ground = root.AddChild("Ground");
    ground.SetLayer(PhysicsManager::Road);
    ground.Add<PlaneCollider>();
}

void BuildHighway(Object& root, const Models& models) {
    auto& highway = root.Add<Highway>(models->plan.look);
    highway.segmentsTransform = root.AddChild("Segments");
    for (size_t type = 0; type < models->segments.size(); ++type) {
        // Captures by value: the copied pointer keeps the models alive until the segment is built,
        // and `type` no longer follows the loop.
        highway.segmentsTransform->AddChild(
            {models->plan.segments[type].name, [=](Object& segment) { BuildSegment(segment, *models, type); }});
    }

    // For the cameras that look back at the start of a run.
    AddScenery(root.AddChild("Approach", Highway::initialHighwayPos - kForward * kSegmentLength), *models, 0);
    AddGround(root);
}

}  // namespace

// Built on the first call and never changed after it, so references to the plans and their parts
// hold until the program ends.
const std::vector<HighwayPlan>& HighwayPlans() {
    static const std::vector plans{SuburbanHighway(), DesertHighway(), SnowMountainHighway(), RedwoodHighway()};
    return plans;
}

void AddStillHighway(Scene& scene, const HighwayPlan& plan, Vec3 viewer) {
    Object& root = scene.Add("Highway");
    AddScenery(root, HighwayModels(plan), 0);
    AddGround(root);

    // The backdrop is modelled round the origin, so it is moved along the road to surround the
    // viewer.
    auto& horizon = root.AddChild("Horizon", {0, 0, viewer.z})
                        .Add<MeshRenderer>(plan.backdrop(plan).Finish(), MakeMaterial("Unlit"));
    horizon.SharedMaterial()->SetFloat("_Fog", 0);
    horizon.castShadows = false;

    Light& sun = scene.AddWith<Light>("Sun");
    sun.Owner().SetRotation(SunRotation());
    sun.color = plan.look.skyLightColor;
    sun.intensity = plan.look.skyLightIntensity;
    Lighting& air = Lighting::Current();
    air.fog = true;
    air.fogColor = plan.look.fogColor;
    air.fogDensity = plan.look.fogDensity;
    // The name has to match the one RegisterHighways uses, which must have run before this.
    air.skybox = Resources::Require<Material>(fmt::format("Skyboxes/Highway {}", plan.look.id));
}

void RegisterHighways() {
    for (const HighwayPlan& plan : HighwayPlans()) {
        const std::string name = fmt::format("Highway ({})", plan.look.id);
        Resources::Register<HighwayPrefab>("Highways/" + name, [&plan, name] {
            // Modelled when it is first built: a scene loads the last highway's prefab before it knows its own.
            const Builder build = [&plan, models = std::make_shared<Models>()](Object& root) {
                // The captured pointer leads to a slot that all copies of `build` share. Whichever
                // copy runs first fills it, and the others reuse its models. The extra level also
                // lets the lambda, whose captures are constant, assign to the slot.
                if (!*models) *models = std::make_shared<HighwayModels>(plan);
                BuildHighway(root, *models);
            };
            return std::make_shared<HighwayPrefab>(HighwayPrefab{plan.look, {name, build}});
        });
        Resources::Register<Material>(fmt::format("Skyboxes/Highway {}", plan.look.id), [&plan] {
            MaterialPtr sky = MakeMaterial("Sky");
            sky->SetTexture("_Tex",
                            Texture::CubeMap(96, [&plan](Vec3 direction) { return SkyColor(plan, direction); }));
            return sky;
        });
    }
}

}  // namespace velo
