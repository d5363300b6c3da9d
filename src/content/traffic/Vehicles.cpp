/*
 * Turns the vehicle models into objects that can drive in the game. Static tables pair each model
 * with its paints; at first use a plan is modelled once per paint, and its finished meshes are
 * kept and shared by all later vehicles of that plan. Building one picks a paint, then adds the
 * body, collider, wheels, lamps and sounds to a root object. Traffic is registered by name as road
 * prefabs, while police cars are handed out as templates and get flashing lights and sirens on
 * top.
 */
#include "content/traffic/Vehicles.h"

#include "content/traffic/Lamps.h"
#include "content/traffic/VehicleModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/frame/PhysicsManager.h"
#include "game/scoring/Scorable.h"
#include "game/world/CarLight.h"
#include "game/world/PassBySound.h"
#include "game/world/PoliceCar.h"

namespace velo {
namespace {

// Serves both the body's switch to its far mesh and the culling of the separate axles. The far
// mesh has wheels of its own, so the two must change at about the same distance.
constexpr float kNearDistance = 55;

constexpr Color kRed = Rgb(0xE8281E), kOrange = Rgb(0xFF7A1A), kYellow = Rgb(0xFFBE18), kLime = Rgb(0x8FDB2A);
constexpr Color kGreen = Rgb(0x1FAE58), kTeal = Rgb(0x16C2B4), kSky = Rgb(0x58BFFF), kBlue = Rgb(0x1F66F0);
constexpr Color kPurple = Rgb(0x9446F0), kPink = Rgb(0xFF6FAE), kNavy = Rgb(0x1A2A66);

/// One vehicle in one paint, ready to draw.
struct Meshes {
    MeshPtr near, far, axle, leftSignal, rightSignal, brakeLights;
};

struct VehiclePlan {
    std::string name;  ///< Stored in level files, and searched for words such as "van" and "bus".
    Coachwork (*model)(Color paint);
    std::vector<Color> paints;
    std::vector<float> frequencies;  ///< Suburbs, desert, snow, redwoods.

    // Modelled at first use.
    mutable Coachwork measures;
    // One entry for each paint, in the same order. Being empty is what marks a plan as not yet
    // modelled.
    mutable std::vector<Meshes> meshes;
};

const std::vector<VehiclePlan>& TrafficPlans() {
    using namespace vehicles;
    // Rows fill the fields of `VehiclePlan` by position, so a new field belongs after these four.
    // Prefabs keep references to the rows, so the list must not change once built.
    static const std::vector<VehiclePlan> plans{
        {"Sedan", Sedan, {kRed, kBlue, kPearl, kTeal, kPurple}, {0.8f, 0.6f, 0.5f, 0.5f}},
        {"Hatchback", Hatchback, {kLime, kSky, kOrange, kPink}, {0.7f, 0.4f, 0.4f, 0.4f}},
        {"Sports Coupe", SportsCoupe, {kRed, kYellow, kPurple, kLime}, {0.35f, 0.45f, 0.2f, 0.25f}},
        {"Taxi", Taxi, {kYellow}, {0.4f, 0.12f, 0.1f, 0.1f}},
        {"Station Wagon", StationWagon, {kTeal, kSky, kGreen}, {0.3f, 0.3f, 0.5f, 0.5f}},
        {"Offroader", Offroader, {kGreen, kYellow, kRed, kBlue}, {0.3f, 0.35f, 0.7f, 0.5f}},
        {"Pickup Truck", PickupTruck, {kRed, kSky, kOrange, kPearl}, {0.3f, 0.7f, 0.5f, 0.55f}},
        {"Delivery Van", DeliveryVan, {kPearl, kOrange, kPurple}, {0.55f, 0.45f, 0.45f, 0.45f}},
        {"Ice Cream Van", IceCreamVan, {kPink, kTeal}, {0.25f, 0.25f, 0.15f, 0.15f}},
        {"School Bus", SchoolBus, {kYellow}, {0.35f, 0.2f, 0.2f, 0.25f}},
        {"Tour Bus", TourBus, {kBlue, kRed, kTeal}, {0.25f, 0.35f, 0.35f, 0.3f}},
        {"Semi Truck", SemiTruck, {kRed, kBlue, kGreen}, {0.45f, 0.6f, 0.5f, 0.45f}},
        {"Oil Tanker", OilTanker, {kRed, kGreen}, {0.12f, 0.35f, 0.25f, 0.12f}},
        {"Car Trailer", CarTrailer, {kBlue, kOrange}, {0.25f, 0.25f, 0.2f, 0.2f}},
        {"Concrete Mixer", ConcreteMixer, {kOrange, kGreen}, {0.3f, 0.25f, 0.25f, 0.25f}},
        {"Log Truck", LogTruck, {kYellow, kRed}, {0, 0, 0.25f, 0.5f}},
    };
    return plans;
}

const std::vector<VehiclePlan>& PolicePlans() {
    static const std::vector<VehiclePlan> plans{{"Police Car", vehicles::PoliceCar, {kNavy}},
                                                {"Police Offroader", vehicles::PoliceOffroader, {kNavy}}};
    return plans;
}

/// `Car` dims its body's material to four fifths, which the colours make up for.
MeshPtr FinishPaint(Shape shape) {
    const auto isSticker = [](const Shape::Face& face) { return face.slot != 0; };
    // Works on a copy, because `RemoveIf` changes the shape it is called on and the body is still
    // to be taken from the original. Stickers keep their colours; only the body is brightened, so
    // that 0.6 becomes 0.75 and is dimmed back to 0.6.
    Shape stickers = Shape(shape).RemoveIf(std::not_fn(isSticker));
    shape.RemoveIf(isSticker).PaintCorners([](const Vertex& corner) { return corner.color.Shaded(1.25f); });
    return (shape + stickers).Finish();
}

Shape Lit(Shape lens, Color color, Vec2 halo) {
    // The centre has to be read before the lens is moved from in the next line. The halo then
    // floats 0.15 behind it, clear of the lens.
    const Vec3 center = lens.Move({0, 0, -0.02f}).Extent().center;
    return LitLamp(std::move(lens), color, halo, {center - kForward * 0.15f});
}

Meshes Finish(Coachwork work) {
    const float side = work.size.x / 2, width = work.wheelRadius * 0.85f;
    for (const float z : work.axles) {
        work.far += PlainWheel(work.wheelRadius, width).Move({side + 0.02f, work.wheelRadius, z}).Mirror();
    }
    // The lamp is modelled on the right side only. The left signal is a flipped copy, and the
    // brake lights are mirrored into one mesh because both sides light together.
    Shape signal = Lit(work.tailLamp.Amber(), kAmber, {1.8f, 1.8f});
    return {.near = FinishPaint(work.near),
            .far = FinishPaint(work.far),
            .axle = FinishPaint(Wheel(work.wheelRadius, width).Move({side, 0, 0}).Mirror()),
            .leftSignal = Shape(signal).Scale({-1, 1, 1}).Finish(),
            .rightSignal = signal.Finish(),
            .brakeLights = Lit(work.tailLamp.Red(), Rgb(0xFF2014), {1.5f, 1.1f}).Mirror().Finish()};
}

// Models a plan at the first call and returns at once afterwards. The measures of the last paint
// are the ones kept, so a model's size must not depend on its paint. A plan needs at least one
// paint, or there would be no meshes to pick from.
const VehiclePlan& Modelled(const VehiclePlan& plan) {
    if (!plan.meshes.empty()) return plan;
    for (const Color paint : plan.paints) {
        plan.measures = plan.model(paint);
        plan.meshes.push_back(Finish(plan.measures));
    }
    // The shapes are no longer needed once the meshes exist. Size, axles, lamps and light bar
    // stay, and later steps read them.
    plan.measures.near = plan.measures.far = {};
    return plan;
}

/// Half its length, and room to pull out.
float ClaimedLength(const VehiclePlan& plan) { return Modelled(plan).measures.Front() + 2; }

void AddBodyAndWheels(Car& car, const Coachwork& measures, const Meshes& meshes) {
    static const MaterialPtr paint = MakeMaterial(CarManager::HighQualityCarShader().name);
    Object& root = car.Owner();
    // The order of the materials follows the slots of the faces: 0 is paint and 1 is decals.
    root.Add<MeshRenderer>(meshes.near, std::vector{paint, DecalMaterial()})
        .AddDistanceLevel(kNearDistance, meshes.far);
    for (const float z : measures.axles) {
        Object& axle = root.AddChild("Axle", {0, measures.wheelRadius, z});
        auto& wheels = axle.Add<MeshRenderer>(meshes.axle, paint);
        // Adds how far the axle lies ahead of the rear. On the school bus the rear axle at -3.2
        // gets 55 + 3.3 = 58.3 and the front one at 4.9 gets 66.4, so to a camera straight behind,
        // both vanish when the bus's rear is 55 away.
        wheels.cullDistance = kNearDistance + z - measures.Rear();
        wheels.castShadows = false;
        car.wheelTransforms.push_back(axle);
    }
    car.shadow = AddBlobShadow(root, {measures.size.x, measures.size.z});
    car.frontTransform = root.AddChild("Front", {0, 0, measures.Front()});
}

void AddRearLamps(Car& car, const Coachwork::TailLamp& tailLamp, const Meshes& meshes) {
    static const MeshPtr glow = Halo({1.1f, 0.6f}, Rgb(0xFF2A1A, 0.8f)).Finish();
    Object& root = car.Owner();
    car.signalLights = {AddLamp(root, "Left Signal", meshes.leftSignal),
                        AddLamp(root, "Right Signal", meshes.rightSignal)};
    car.brakeLights = AddLamp(root, "Brake Lights", meshes.brakeLights);
    // Lamps start dark. The tail glows added below are not switched off.
    for (Renderer* lamp : {car.signalLights[0], car.signalLights[1], car.brakeLights}) lamp->SetEnabled(false);

    // The lens is on the right, so its x is positive, and multiplying by -1 and 1 gives a glow on
    // each side.
    const Vec3 place = tailLamp.Red().Extent().center - kForward * 0.1f;
    for (const float side : {-1.f, 1.f}) {
        MeshRenderer& light = AddLamp(root, "Tail Glow", glow, WithX(place, side * place.x));
        light.cullDistance = 200;
        light.Owner().Add<CarLight>();
    }
}

void AddSounds(Object& root, bool heavy) {
    auto& engine = root.Add<AudioSource>();
    engine.SetClip(AudioClip::Named(heavy ? "traffic/engine-truck" : "traffic/engine-car"));
    engine.loop = true;
    engine.spatialBlend = 1;
    engine.dopplerLevel = 0.5f;
    engine.maxDistance = 100;
    engine.rolloff = Rolloff::Custom;
    // Falls from 0.7 at 0 through about 0.09 at 0.5 to silence at 1.
    engine.customRolloff = [](float distance) { return 0.7f * std::pow(1 - distance, 3.f); };

    auto& pass = root.Add<PassBySound>();
    pass.clip = AudioClip::Named("traffic/pass-by");
    pass.pitch = heavy ? 0.72f : 1;
}

// Expects a `Car`, or a type derived from it, already on its root. `Modelled` has to run before
// the measures are read, since they are blank until then.
void BuildVehicle(Car& car, const VehiclePlan& plan) {
    static RandomSequence paintShop;
    const Meshes& meshes = paintShop.Pick(Modelled(plan).meshes);
    const Vec3 size = plan.measures.size;
    Object& root = car.Owner();
    root.SetLayer(PhysicsManager::Car);
    car.length = ClaimedLength(plan);

    auto& body = root.Add<Rigidbody>();
    body.constraints = Freeze::PositionY | Freeze::Rotation;
    body.mass = 12;  // Light enough for the fixed torque of a police car's crash to rear it up.
    // The root stands on the ground, so the box is raised by half its height: 1.95 for a school
    // bus 3.9 high.
    root.Add<BoxCollider>(size, kUp * (size.y / 2));
    root.Add<Scorable>();

    AddBodyAndWheels(car, plan.measures, meshes);
    AddRearLamps(car, plan.measures.tailLamp, meshes);
    // Longer than 10 counts as heavy: the buses at 13 and 16 do, the vans at 6.6 do not.
    AddSounds(root, size.z > 10);
    LetFade(root);
}

void BuildPoliceCar(Object& root, const VehiclePlan& plan) {
    // Crossed halos show from the side too, which is how a car stands after a swerve or in a roadblock.
    const auto flash = [](Color color) {
        const Shape lamp = LitLamp(Box({0.4f, 0.26f, 0.4f}), color, {2.8f, 2.4f}, {kZero});
        return (lamp + Halo({2.8f, 2.4f}, color).TurnY(90)).Finish();
    };
    static const MeshPtr red = flash(Rgb(0xFF1E28)), blue = flash(Rgb(0x1E64FF));

    auto& police = root.Add<PoliceCar>();
    BuildVehicle(police, plan);
    constexpr std::array kPlaces{-0.7f, -0.3f, 0.3f, 0.7f};
    for (size_t lamp = 0; lamp < kPlaces.size(); ++lamp) {
        // `value()` throws if the model has no light bar. It can be read only after
        // `BuildVehicle`, which makes sure that the plan has been modelled. The two lamps on the
        // left are red, the two on the right blue.
        const Vec3 place = plan.measures.lightBar.value() + kRight * kPlaces[lamp];
        police.topLights[lamp] = AddLamp(root, "Top Light", lamp < 2 ? red : blue, place);
        police.topLights[lamp]->SetEnabled(false);
    }
    // Called again because the top lights did not exist yet when `BuildVehicle` called it.
    LetFade(root);
    police.sirenClips = {AudioClip::Named("traffic/siren-wail"), AudioClip::Named("traffic/siren-yelp")};
    police.swerveClip = AudioClip::Named("traffic/swerve");
}

}  // namespace

void RegisterVehicles() {
    for (const VehiclePlan& plan : TrafficPlans()) {
        // Two steps: the outer function makes the prefab and models the plan to learn its length;
        // the inner one builds a vehicle each time it is called. Both hold `plan` by reference,
        // which is sound because the table is static.
        Resources::Register<RoadPrefab>("Cars/" + plan.name, [&plan] {
            const Builder build = [&plan](Object& root) { BuildVehicle(root.Add<Car>(), plan); };
            return std::make_shared<RoadPrefab>(RoadPrefab{{plan.name, build}, ClaimedLength(plan)});
        });
    }
}

std::vector<CarVariant> VehicleCatalogue() {
    std::vector<CarVariant> catalogue;
    for (const VehiclePlan& plan : TrafficPlans()) catalogue.push_back({plan.name, plan.frequencies});
    return catalogue;
}

std::vector<Template> PolicePrefabs() {
    std::vector<Template> prefabs;
    for (const VehiclePlan& plan : PolicePlans()) {
        prefabs.push_back({plan.name, [&plan](Object& root) { BuildPoliceCar(root, plan); }});
    }
    return prefabs;
}

}  // namespace velo
