/*
 * Builds what stands in a rider's way, or throws him into the air: hazards, police roadblocks and
 * a ramp. A hazard's model function fills a Coachwork that already holds a barricade; MakeHazard
 * then finishes both levels of detail once and keeps the meshes in a build function. That function
 * dresses an empty root with layer, colliders, scoring, meshes and lights. Roadblocks and the ramp
 * work alike, with a static mesh in place of the kept ones.
 */
#include "content/traffic/Obstacles.h"

#include "content/traffic/Coachwork.h"
#include "content/traffic/Lamps.h"
#include "engine/physics/Collider.h"
#include "game/frame/PhysicsManager.h"
#include "game/scoring/Scorable.h"
#include "game/world/Hazard.h"
#include "game/world/HazardLight.h"
#include "game/world/Jump.h"
#include "game/world/Roadblock.h"

namespace velo {
namespace {

constexpr Color kSafetyOrange = Rgb(0xFF6A14), kMachineYellow = Rgb(0xFFC01E), kCement = Rgb(0xD5D2CA);

// The box is set on the ground before it is moved, so `foot` is the middle of its base and not of
// its bulk.
Shape Standing(Vec3 size, Vec3 foot, Color color) {
    return Box(size).Ground().RemoveUnderside().Move(foot).Paint(color);
}

/// Orange with a white band.
Shape Banded(Vec2 radii, float height, int sides) {
    std::vector<Vec2> profile;
    // Four heights bound three rings, of which ring 1 is white. On a traffic cone 1.15 high the
    // white runs from 0.52 to 0.83.
    for (const float t : {0.f, 0.45f, 0.72f, 1.f}) profile.emplace_back(Lerp(radii.x, radii.y, t), height * t);
    const auto paint = [](int ring, int) { return ring == 1 ? kWhite : kSafetyOrange; };
    return Lathe(profile, sides, {.paint = paint}).RemoveUnderside().Smooth(75);
}

Shape TrafficCone() { return Banded({0.36f, 0.05f}, 1.15f, 6); }

/// Two striped boards on legs.
Shape Barricade(float width) {
    const Shape board =
        Standing({width, 0.45f, 0.08f}, {}, kWhite) + Sticker(decal::kStripes, width, 0.45f).Move({0, 0.225f, -0.06f});
    // The boards start at 0.6 and 1.35. The legs stand 0.25 in from the ends, at 1.25 for a width
    // of 3 and at 2 for 4.5; the warning lights are placed at those same x by hand, so change them
    // together.
    return Shape(board).Move({0, 0.6f, 0}).Repeat(2, {0, 0.75f, 0}) +
           Standing({0.14f, 2, 0.3f}, {width / 2 - 0.25f, 0, 0.2f}, kPlastic).Mirror();
}

// Each hazard is 3 wide and begins with a barricade, whose legs carry the warning lights.

void ModelConstructionSite(Coachwork& site) {
    site.Add(Sticker(decal::kRoadWork, 2.3f).Move({0, 3, -4.3f}) +
             Standing({0.12f, 2.4f, 0.1f}, {0, 0, -4.2f}, kPlastic));
    site.Add(Cone(1.5f, 1.5f, 7)
                 .Ground()
                 .RemoveUnderside()
                 .Roughen(0.15f)
                 .Move({0, 0, -2.3f})
                 .Paint(Rgb(0x9A6238))
                 .Mottle(0.15f));
    // Body, cab and roof are stacked by their feet: 0.7 + 1 puts the cab at 1.7, and another 1.2
    // puts the roof at 2.9.
    site.Add(Standing({2.2f, 1, 2.6f}, {0, 0.7f, 3.4f}, kMachineYellow) +
             Standing({1.3f, 1.2f, 1.4f}, {-0.4f, 1.7f, 3.4f}, kGlass));
    site.Trim(Standing({1.5f, 0.14f, 1.6f}, {-0.4f, 2.9f, 3.4f}, kMachineYellow));
    site.Trim(ExtrudeSideways(Oval({3.2f, 0.8f}, 8, 0.6f), 0.6f).Move({1.1f, 0.4f, 3.4f}).Paint(kRubber).Mirror());
    site.Add(Tube({{0.6f, 1.5f, 2.6f}, {0.6f, 3.9f, 0.6f}, {0.6f, 1.9f, -1}}, {0.3f, 0.26f, 0.16f}, 4)
                 .Paint(kMachineYellow));
    // The outline is in (z, y), as ExtrudeSideways takes it. The bucket surrounds the tip of the
    // arm above, which ends at x 0.6, y 1.9, z -1.
    site.Trim(ExtrudeSideways({{-1.4f, 2}, {-0.7f, 2}, {-0.2f, 1.1f}, {-1.3f, 1.2f}}, 0.9f)
                  .Move({0.6f, 0, 0})
                  .Paint(kPlastic));
    site.Trim(TrafficCone().Move({1.2f, 0, -0.4f}).Mirror());
}

void ModelBarrels(Coachwork& site) {
    site.Add(Sticker(decal::kRoadClosed, 3).Move({0, 2.65f, -3.55f}) +
             Standing({0.1f, 2.4f, 0.1f}, {0.8f, 0, -3.4f}, kPlastic).Mirror());
    site.near += Banded({0.6f, 0.5f}, 1.6f, 8).Move({0.9f, 0, -2}).Repeat(3, {0, 0, 2.6f}).Mirror();
    // Two barrels 5.2 apart stand where the first and last of the near three do, at z -2 and 3.2,
    // so the row keeps its length when the level changes.
    site.far += Banded({0.6f, 0.5f}, 1.6f, 4).Move({0.9f, 0, -2}).Repeat(2, {0, 0, 5.2f}).Mirror();
}

void ModelPipes(Coachwork& site) {
    const auto pipe = [](int sides) {
        // The bore is only a dark disc, 0.02 in front of the pipe's closed end; in the same plane
        // the two would flicker.
        const Shape bore = Plate(Oval(Vec2{1.1f}, sides)).Paint(kRubber).Move({0, 0, -2.52f});
        return Rod({0, 0, -2.5f}, {0, 0, 4}, 0.76f, sides).Paint(kCement).Smooth(65) + bore;
    };
    // With a radius of 0.76, the upper pipe lies about 1.51 from the axes of the lower two, just
    // under two radii, and so rests on both.
    for (const Vec3& place : {Vec3{-0.75f, 0.74f, 0}, Vec3{0.75f, 0.74f, 0}, Vec3{0, 2.05f, -0.2f}}) {
        site.near += pipe(10).Move(place);
        site.far += pipe(6).Move(place);
    }
    site.Trim(TrafficCone().Move({0, 2.78f, -2}));
}

void ModelOuthouses(Coachwork& site) {
    for (const auto& [z, color] : {std::pair{-1.2f, Rgb(0x1E8CF0)}, std::pair{1.7f, Rgb(0x22B868)}}) {
        site.Add(Standing({2.4f, 3.2f, 2.3f}, {0, 0, z}, color) +
                 Box({2.7f, 0.45f, 2.6f}).Taper({0.6f, 0.6f}).Move({0, 3.42f, z}));
        const Shape door = Patch({1.5f, 2.7f}, color.Shaded(0.72f), 0.15f) +
                           Patch({0.5f, 0.5f}, kWhite, 0.18f).Move({0, 0.9f, -0.02f});
        // Each door stands 0.02 off its wall: 1.22 against half the width of 2.4, and 1.17 against
        // half the depth of 2.3.
        site.Trim(OnBothSides(door, {1.22f, 1.5f, z}) + Shape(door).Move({0, 1.5f, z - 1.17f}));
    }
}

MeshRenderer& Show(Object& object, MeshPtr mesh) {
    // The order is the slot number: Sticker puts its faces in slot 1, so the decals must come
    // second.
    static const std::vector materials{MakeMaterial("Lit"), DecalMaterial()};
    return object.Add<MeshRenderer>(std::move(mesh), materials);
}

void AddWarningLight(Object& parent, Vec3 place) {
    static const MeshPtr lamp = LitLamp(Plate(Oval(Vec2{0.36f}, 6)), kAmber, {2, 2}, {{0, 0, -0.1f}}).Finish();
    // AddLamp returns the renderer on the new child, so the HazardLight belongs to the lamp itself
    // and not to `parent`.
    AddLamp(parent, "Warning Light", lamp, place).Owner().Add<HazardLight>();
}

// What tells one hazard from another. `size` is the collider's, and also sets where the barricade
// goes; the model may stand higher, as the outhouse roofs do.
struct HazardPlan {
    std::string name;
    Vec3 size;
    void (*model)(Coachwork&);
};

RoadPrefab MakeHazard(const HazardPlan& plan) {
    Coachwork site{.size = plan.size};
    site.Add(Barricade(3).Move({0, 0, site.Rear() + 0.1f}));
    plan.model(site);
    // The origin is in the middle, so this counts from there to 1 beyond the front: a site 10 deep
    // gets 5 + 1 = 6.
    const float length = site.Front() + 1;
    // Finished here rather than inside the function, so all objects built from one plan share the
    // two meshes.
    const auto build = [size = plan.size, length, near = site.near.Finish(), far = site.far.Finish()](Object& root) {
        root.SetLayer(PhysicsManager::Hazard);
        root.Add<Hazard>().length = length;
        root.Add<BoxCollider>(size, kUp * (size.y / 2));
        root.Add<Scorable>();
        Show(root, near).AddDistanceLevel(70, far);
        for (const float x : {-1.25f, 1.25f}) AddWarningLight(root, {x, 2.1f, -size.z / 2});
        // Has to come after the mesh and the lights, since it reaches only the renderers that are
        // there when it runs.
        LetFade(root);
    };
    return {{plan.name, build}, length};
}

/// Each barricade is an object of its own, since a close call is measured from an object's x.
void BuildRoadblock(Object& root, const std::vector<float>& barricades, const std::vector<float>& cars) {
    constexpr float kWidth = 4.5f;
    static const MeshPtr mesh = (Barricade(kWidth) + Sticker(decal::kPolice, 2.8f).Move({0, 2.2f, -0.05f})).Finish();
    root.SetLayer(PhysicsManager::Roadblock);
    // The trigger spans the whole road block, gap included; the solid parts are the boxes of the
    // single barricades below.
    root.Add<BoxCollider>(Vec3{28, 4, 20}, kUp * 2.f).isTrigger = true;
    root.Add<Scorable>();
    for (const float x : barricades) {
        Object& barricade = root.AddChild("Barricade", {x, 0, 2.5f});
        barricade.SetLayer(PhysicsManager::Hazard);
        // Starts 0.1 before the boards and runs on to 2.9 behind them, far deeper than what is
        // seen.
        barricade.Add<BoxCollider>(Vec3{kWidth, 2, 3}, Vec3{0, 1, 1.4f});
        Show(barricade, mesh);
        AddWarningLight(barricade, {2, 2.1f, 0});
        LetFade(barricade);
    }
    Object& markers = root.AddChild("Police Cars");
    // Empty objects that only mark where a police car goes and which way it is turned, mirrored
    // between left and right.
    for (const float x : cars) markers.AddChild("Marker", {x, 0, -2}).SetLocalEuler({0, x < 0 ? 55.f : -55.f, 0});
    root.Add<Roadblock>().policeCarsTransform = markers;
}

void BuildJump(Object& root) {
    constexpr float kWidth = 6, kSlope = 12, kPitch = 14;
    static const MeshPtr mesh = [] {
        // kSlope is measured along the incline: 12 at 14 degrees gives a run of 11.64 and a rise
        // of 2.9.
        const float run = kSlope * std::cos(Radians(kPitch)), rise = kSlope * std::sin(Radians(kPitch));
        // The deck is drawn upright, facing -z, and laid on the incline at the end by turning it
        // 76 degrees. Its small offsets in z thereby become heights above the frame, with the
        // chevrons on top.
        Shape deck = Patch({kWidth, kSlope}, Rgb(0x1F66F0)).Move({0, kSlope / 2, -0.02f});
        const Outline chevron = Symmetric({{0.01f, 1}, {2.2f, -0.6f}, {2.2f, 0.8f}, {0.01f, 2.4f}});
        deck += Plate(chevron).Paint(kMachineYellow).Move({0, 1.8f, -0.05f}).Repeat(3, {0, 3.4f, 0});
        const Shape frame = ExtrudeSideways({{0, 0}, {run, rise}, {run, 0}}, kWidth + 0.6f).Paint(kSafetyOrange);
        return (frame + deck.TurnX(90 - kPitch)).Finish();
    }();
    // Set before the slope is added, because a child takes its parent's layer and the collider
    // sits on that child.
    root.SetLayer(PhysicsManager::JumpLayer);
    root.Add<Jump>();
    Show(root, mesh);
    Object& slope = root.AddChild("Slope");
    slope.SetLocalEuler({-kPitch, 0, 0});
    // The box is 1 thick and hangs below its pivot, so its top face passes through the origin and
    // coincides with the frame's incline.
    slope.Add<BoxCollider>(Vec3{kWidth, 1, kSlope}, Vec3{0, -0.5f, kSlope / 2});
}

}  // namespace

std::vector<RoadPrefab> HazardPrefabs() {
    // Modelled on the first call; later calls copy the list but not the meshes.
    static const std::vector prefabs{
        MakeHazard({"Construction Site", {3, 2.6f, 10}, ModelConstructionSite}),
        MakeHazard({"Barrel Row", {3, 2, 7.6f}, ModelBarrels}),
        MakeHazard({"Pipe Stack", {3, 2.6f, 8}, ModelPipes}),
        MakeHazard({"Outhouses", {3, 3.4f, 6}, ModelOuthouses}),
    };
    return prefabs;
}

std::vector<Template> RoadblockPrefabs() {
    return {
        {"Roadblock Middle",
         [](Object& root) {
             // Barricades are 4.5 wide, so the inner two, at -6.8 and 6.8, leave a gap from -4.55
             // to 4.55. The cars stay clear of it.
             BuildRoadblock(root, {-11.5f, -6.8f, 6.8f, 11.5f}, {-8.8f, 8.8f});
         }},
        {"Roadblock Left",
         [](Object& root) {
             // The gap runs from -9.45 to 0.05; the roadblock below is its mirror image.
             BuildRoadblock(root, {-11.7f, 2.3f, 7, 11.7f}, {4.2f, 10.4f});
         }},
        {"Roadblock Right",
         [](Object& root) {
             BuildRoadblock(root, {-11.7f, -7, -2.3f, 11.7f}, {-10.4f, -4.2f});
         }},
    };
}

Template JumpPrefab() { return {"Jump", BuildJump}; }

}  // namespace velo
