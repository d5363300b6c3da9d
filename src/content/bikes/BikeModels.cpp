/*
 * Turns each bike design into registered resources: a mesh set that copies of the bike share, a
 * "Prefabs/" template, and a record for each paint job, wheel and engine. The registration pass
 * first completes the roster record, which the makers and the template read later. Building a bike
 * then fetches the shared meshes by the design's key, makes the pivots, and hangs body, lamps,
 * limb targets, cockpit and effects on them. Helpers pass their results on through the Bike
 * component's lists, so their order matters.
 */
#include "content/bikes/BikeDesign.h"
#include "content/kit/Solids.h"
#include "content/rider/Roster.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/text/TextMesh.h"
#include "game/presentation/FirstPersonCameraPath.h"
#include "game/rider/Bike.h"
#include "game/rider/BikeEngineSFX.h"
#include "game/rider/BikeLight.h"
#include "game/rider/MotorcycleAnimator.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/MotorcycleHUD.h"

namespace velo {
namespace {

/// What all copies of one model share.
struct BikeAssets {
    // The fork is stored relative to the top of the steering axis, since it is hung on a pivot
    // there; the chassis keeps the bike's own origin.
    MeshPtr chassis, fork;
    // Indexed by wheel style and by engine tune, both 0 to 2. One wheel mesh holds the front and
    // the rear wheel together.
    std::vector<MeshPtr> wheels, engines;
    SharedController riderController;
};

std::shared_ptr<BikeAssets> MakeAssets(const BikeDesign& d) {
    BikeAssets assets{
        ChassisShape(d).Finish(), ForkShape(d).Move(-d.head).Finish(), {}, {}, RiderController(d.posture)};
    // One loop serves both lists, because there are as many wheel styles as engine tunes.
    for (int style = 0; style < 3; ++style) {
        // The front wheel is bound to bone 0 and the rear one to bone 1. AddBody must list the
        // wheel transforms in that same order, or each wheel would follow the other's axle.
        assets.wheels.push_back((WheelShape(d, style, 0.14f).Move(d.FrontAxle()).Bind(0) +
                                 WheelShape(d, style, d.tyreWidth).Move(d.RearAxle()).Bind(1))
                                    .Finish());
        assets.engines.push_back(EngineShape(d, style).Finish());
    }
    return std::make_shared<BikeAssets>(assets);
}

MaterialPtr Metal(float metal) {
    MaterialPtr material = MakeMaterial("Glossy Simple");
    material->SetFloat("_Metal", metal);
    return material;
}

MaterialPtr Soft(std::string_view shader, Color color) {
    // Alpha is 1 at the centre, one half at a distance of 0.25 and 0 from 0.5 outwards, so the
    // corners of the square stay invisible.
    static const TexturePtr spot = Texture::FromFunction(
        32, 32, [](Vec2 uv) { return kWhite.WithAlpha(SmoothStep(1, 0, Distance(uv, Vec2{0.5f}) * 2)); });
    MaterialPtr material = MakeMaterial(shader, color, spot);
    // A flat quad would vanish from behind if its back faces were culled.
    material->state.cull = Cull::None;
    return material;
}

// A unit square, so that the scale of the object which carries it is its size in the world.
const MeshPtr& Quad() {
    static const MeshPtr quad = Panel({1, 1}).Finish();
    return quad;
}

void AddBody(Bike& bike, const BikeDesign& d, const BikeInfo& record, const BikeAssets& assets) {
    // The default paint job must be one of those that RegisterBikeModels registers for this bike,
    // under the same folder and key.
    const auto paint = Resources::Require<PaintJobInfo>(PaintJobInfo::kFolder + record.defaultPaintJob);
    // The order is that of BikeSlot: paint, matte, chrome. The slots of the chassis and fork
    // meshes index this list.
    const std::vector materials{paint->bodyMaterial, paint->matteMaterial, Metal(0.6f)};
    Object &chassis = *bike.chassisTransform, &bars = *bike.handleBarsTransform;
    bike.bodyRenderers = {chassis.Add<MeshRenderer>(assets.chassis, materials),
                          bars.Add<MeshRenderer>(assets.fork, materials)};
    // The front axle hangs on the bars and so turns with the steering. Its place is taken relative
    // to the head, where the bars have their pivot.
    for (Object* axle :
         {&bars.AddChild("Front Axle", d.FrontAxle() - d.head), &chassis.AddChild("Rear Axle", d.RearAxle())}) {
        axle->SetLocalEuler({0, -90, 0});
        // Front first, then rear, to match the bones that MakeAssets bound.
        bike.wheelTransforms.emplace_back(axle->AddChild("Wheel"));
    }
    // Every style gets its renderers at once and only style 0 starts active, so the position in
    // the bike's renderer lists is the style or tune.
    for (size_t style = 0; style < assets.wheels.size(); ++style) {
        auto& wheels = chassis.AddChild("Wheels").Add<SkinnedMeshRenderer>(assets.wheels[style], Metal(0.3f));
        wheels.SetBones(bike.wheelTransforms);
        auto& engine = chassis.AddChild("Engine").Add<MeshRenderer>(assets.engines[style], Metal(0.3f));
        wheels.Owner().SetActive(style == 0);
        engine.Owner().SetActive(style == 0);
        bike.wheelRenderers.emplace_back(wheels);
        bike.engineRenderers.emplace_back(engine);
    }
}

// The glow sits 0.07 along the lamp's own +z, so the lamp has to face outwards before this looks
// right.
void AddGlow(Object& lamp, BikeLight::Type type, Color color, float size) {
    auto& light = lamp.Add<BikeLight>();
    light.type = type;
    Object& glow = lamp.AddChild("Glow", {0, 0, 0.07f});
    glow.SetLocalScale(size);
    light.overlayQuads = {glow.Add<MeshRenderer>(Quad(), Soft("Glow", color))};
}

void AddLamps(Bike& bike, const BikeDesign& d, const BikeInfo& record) {
    static const MeshPtr lens = Sphere(0.1f, 10, 4).Scale({1, 1, 0.4f}).Smooth().Finish();
    // Subtracting the head turns a place on the bike into one on the steering pivot.
    Object& front = bike.handleBarsTransform->AddChild("Headlight", d.Headlamp() - d.head);
    // Turned about so that its +z, and the glow with it, points to the nose at -z. The brake light
    // needs no turn, as +z is already the rear.
    front.SetLocalEuler({0, 180, 0});
    bike.renderers.emplace_back(front.Add<MeshRenderer>(lens, record.glassMaterial));
    AddGlow(front, BikeLight::Type::Front, Rgb(0xFFF0C0, 0.6f), 0.5f);
    AddGlow(bike.chassisTransform->AddChild("Brake Light", d.TailLamp()), BikeLight::Type::Rear, Rgb(0xFF2A1A), 0.8f);
}

/// The wrists and ankles, which are a little off the grips and pegs.
void AddTargets(Bike& bike, const BikeDesign& d) {
    // The design gives the left side, at +x. The right one is its mirror image: x is negated in
    // the offsets, and so is the yaw in the angles.
    for (const auto& [side, x] : {std::pair<std::string, float>{"Left", 1}, {"Right", -1}}) {
        const Vec3 mirror{x, 1, 1};
        Object& hand =
            bike.handleBarsTransform->AddChild(side + " Hand IK", (d.grip - d.head + Vec3{0, 0.055f, 0.09f}) * mirror);
        hand.SetLocalEuler({72, -8 * x, 0});
        (x > 0 ? bike.leftFloatingHandTarget : bike.rightFloatingHandTarget) = hand;
        // The feet hang on the chassis while the hands hang on the bars, so steering moves only
        // the hands. Pegs behind the origin (z > 0) pitch the foot by -15 degrees, others by 10.
        bike.chassisTransform->AddChild(side + " Foot IK", (d.peg + Vec3{0, 0.11f, 0.05f}) * mirror)
            .SetLocalEuler({d.peg.z > 0 ? -15 : 10, -10 * x, 0});
    }
}

void AddCockpit(Bike& bike, const BikeInfo& record) {
    // The body's face ends at z = 0.024 - 0.02 = 0.004. The marks lie at 0, the digits at -0.002
    // and the pointer at -0.004, which keeps the layers from flickering into each other.
    static const MeshPtr dial = (Cylinder(0.085f, 0.04f, 14).Paint(Rgb(0x16181E)).TurnX(90).Move({0, 0, 0.024f}) +
                                 Rod({0, -0.05f, 0.03f}, {0, -0.15f, 0.03f}, 0.018f, 5).Paint(Rgb(0x16181E)) +
                                 Panel({0.006f, 0.016f}).Move({0, 0.068f, 0}).RepeatAround(12, kForward))
                                    .Finish();
    // Moved up by half its length, so that it runs from the pivot to 0.07 and turns about its end.
    static const MeshPtr pointer = Panel({0.007f, 0.07f}).Move({0, 0.035f, -0.004f}).Paint(Rgb(0xFF5A1F)).Finish();
    Object& dash = bike.handleBarsTransform->AddChild("Dashboard", {0, 0.1f, -0.08f});
    dash.SetLocalEuler({45, 180, 0});
    bike.renderers.emplace_back(dash.Add<MeshRenderer>(dial, MakeMaterial("Unlit")));
    Object &needle = dash.AddChild("Needle"), &digits = dash.AddChild("Speed", {0, -0.035f, -0.002f});
    bike.renderers.emplace_back(needle.Add<MeshRenderer>(pointer, MakeMaterial("Unlit")));
    needle.Add<MotorcycleHUDNeedle>().range = {120, -100};
    bike.renderers.emplace_back(digits.Add<TextMesh>("", TextStyle{.size = 0.045f}));
    digits.Add<MotorcycleHUDText>();

    // The eyes follow the lean along their path, and stay level.
    Object& upright = *bike.Owner().Child("Stand");
    Object& path = upright.AddChild("Camera Path", record.cameraPathCenterPos);
    for (const char* point : {"Left", "Middle", "Right"}) path.AddChild(point);
    auto& eyes = path.Add<FirstPersonCameraPath>();
    eyes.cameraView = upright.AddChild("First Person View");
    eyes.sidesOffset = record.cameraPathSidesOffset;
}

void AddEffects(Bike& bike, const BikeDesign& d) {
    // One flame for each muffler, as ChassisShape mirrors the exhaust to both sides.
    for (const float x : {1.f, -1.f}) {
        auto& flame = bike.chassisTransform->AddChild("Flame", d.Muffler() * Vec3{x, 1, 1}).Add<ParticleSystem>();
        flame.material = Soft("Additive", kWhite);
        // Silent until something plays it, and simulated in local space, so that the flame stays
        // with the pipe at speed.
        flame.playOnEnable = flame.worldSpace = false;
        flame.rate = 120;
        flame.coneAngle = 4;
        flame.lifetime = {0.12f, 0.2f};
        flame.speed = 6;
        flame.size = {0.26f, 0.36f};
        flame.sizeOverLife = {0.6f, 1, 0.3f};
        // The last colour has no alpha, so particles fade out instead of popping.
        flame.colorOverLife = {Rgb(0x8FC4FF), Rgb(0xFFB030), Rgb(0xFF4A10, 0)};
        bike.exhaustParticles.emplace_back(flame);
    }
    Object& stand = *bike.Owner().Child("Stand");
    // Just above the road, so that the track does not fight with its surface for depth.
    auto& tracks = stand.AddChild("Tire Tracks", WithY(d.RearAxle(), 0.02f)).Add<TrailRenderer>();
    tracks.SetSharedMaterials({MakeMaterial("Transparent")});
    tracks.flat = true;
    tracks.startWidth = tracks.endWidth = d.tyreWidth;
    tracks.startColor = kBlack.WithAlpha(0.6f);
    tracks.endColor = kClear;
    bike.tireTracksTrail = tracks;

    Object& shadow = stand.AddChild("Shadow", {0, 0.02f, 0});
    shadow.SetLocalEuler({-90, 0, 180});
    // Scaled before the turn that lays it flat, so the quad's y becomes the length: 1.2 wide and 3
    // long.
    shadow.SetLocalScale({1.2f, 3, 1});
    bike.shadowRenderer = shadow.Add<MeshRenderer>(Quad(), Soft("Transparent", kBlack.WithAlpha(0.45f)));
}

void BuildBike(Object& root, const BikeDesign& d, const BikeInfo& record) {
    // Fetched by the bare key, under which RegisterBikeModels registers the mesh set.
    const auto assets = Resources::Require<BikeAssets>(d.key);
    auto& bike = root.Add<Bike>();
    bike.prefabName = d.key;
    bike.playerController = assets->riderController;
    // The pivots come first, because every helper below hangs its objects on them or on the
    // "Stand" child.
    bike.chassisTransform = AddPivots(root);
    bike.handleBarsTransform = bike.chassisTransform->AddChild("Steering", d.head);
    AddBody(bike, d, record, *assets);
    // Has to follow AddBody, which fills these three lists. The lamps and the cockpit append their
    // own renderers afterwards.
    for (const auto* group : {&bike.bodyRenderers, &bike.wheelRenderers, &bike.engineRenderers})
        bike.renderers.insert(bike.renderers.end(), group->begin(), group->end());
    AddLamps(bike, d, record);
    AddTargets(bike, d);
    AddCockpit(bike, record);
    AddEffects(bike, d);
    root.Add<Animator>(BikeController());
    root.Add<MotorcycleAnimator>();
    root.Add<AudioSource>();
    root.Add<MotorcycleEngine>().bikeEngineSFX = Resources::Load<BikeEngineSFX>(BikeEngineSFX::kFolder + d.key);
}

// Registers one maker per key. A key's position in the list is handed to `make`, where it picks
// the livery, wheel style or engine tune.
template <class Record>
void RegisterParts(const std::vector<std::string>& keys,
                   std::function<Record(const std::string& key, int index)> make) {
    for (int index = 0; index < std::ssize(keys); ++index) {
        // Captures by copy, because the loop's index and the caller's function are gone when the
        // maker runs later.
        Resources::Register<Record>(Record::kFolder + keys[index], [make, index, key = keys[index]] {
            return std::make_shared<Record>(make(key, index));
        });
    }
}

}  // namespace

void RegisterBikeModels() {
    for (const BikeDesign& d : BikeDesigns()) {
        // Each design needs a roster bike of the same name, as the result is used without a check.
        // The first star gives the roster's shared pointer, the second the record itself.
        BikeInfo& record = **std::ranges::find(BikeRoster(), d.key, &BikeInfo::name);
        record.prefabName = d.key;
        record.glassMaterial = MakeMaterial("Lamp", Rgb(0xFFF4D0));
        record.cameraPathCenterPos = {0, d.grip.y + 0.36f, d.grip.z + 0.75f};
        record.cameraPathCenterRot = {8, 0, 0};
        // Grows with the height of the eyes: a centre 1.3 high gives 0.65 to the side and 0.169
        // down.
        record.cameraPathSidesOffset = Vec3{0.5f, -0.13f, 0} * record.cameraPathCenterPos.y;

        // The design is captured by reference, here and below, so the list behind BikeDesigns()
        // must outlive the registrations and not be resized.
        Resources::Register<BikeAssets>(d.key, [&d] { return MakeAssets(d); });
        RegisterTemplate("Prefabs/" + d.key, [&d, &record](Object& root) { BuildBike(root, d, record); });
        RegisterParts<PaintJobInfo>(record.paintJobs, [&d](const std::string& key, int index) {
            // The record's paint job names pair with the design's liveries by position. A name
            // without a livery makes at() throw.
            const TexturePtr picture =
                Texture::FromFunction(128, 128, [livery = d.paintJobs.at(index)](Vec2 uv) { return livery.At(uv); });
            return PaintJobInfo{key, d.key, MakeMaterial("Glossy", kWhite, picture), MakeMaterial("Lit")};
        });
        RegisterParts<WheelInfo>(record.wheels, [&d](const std::string& key, int index) {
            return WheelInfo{key, d.key, index, Metal(0.3f)};
        });
        // With a power of 1, tune 2 gives 0.56, 0.9 and 0.98. The last figure is not scaled by the
        // bike's power.
        RegisterParts<EngineInfo>(record.engines, [&d](const std::string& key, int tune) {
            return EngineInfo{
                key, d.key, tune, (0.4f + 0.08f * tune) * d.power, (0.7f + 0.1f * tune) * d.power, 0.9f + 0.04f * tune};
        });
    }
}

}  // namespace velo
