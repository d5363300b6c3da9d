/*
 * Registers a small scene that brings lighting, meshes, particles, sound and interface together
 * around a mascot. A tap on the button starts the confetti and the sound; after that `Cheerleader`
 * keeps no flag of its own but asks both, frame by frame, whether they still play, and poses the
 * mascot and writes the status from the answers. `BuildShowcase` makes the parts and then hands
 * them to `Cheerleader`, which uses them unchecked, so all four references must be set.
 */
#include "content/workshop/EngineShowcase.h"

#include "content/kit/Solids.h"
#include "content/style/Widgets.h"
#include "content/workshop/Mascot.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"

namespace velo {
namespace {

/// Sways the mascot, and throws its arms up when the button is tapped.
class Cheerleader : public Component {
public:
    Ref<Button> button;
    Ref<Label> status;
    Ref<ParticleSystem> confetti;
    Ref<AudioSource> sound;

private:
    // Reads `button`, which `BuildShowcase` sets last, so this relies on the component being
    // enabled only after the builder is done.
    void OnEnable() override { Listen(button->clickEvent, &Cheerleader::Cheer); }
    // The parts are found by name, so the mascot must keep these names, and each arm needs a
    // child, which `OnFrame` bends as the forearm.
    void OnCreate() override {
        chest_ = Owner().FindInTree("Chest");
        arms_ = {Owner().FindInTree("Left Arm"), Owner().FindInTree("Right Arm")};
    }

    void Cheer() {
        confetti->Play();
        sound->Play();
    }

    void OnFrame() override {
        const bool cheering = confetti->Playing();
        status->SetText(sound->IsPlaying() ? "Sounding off" : cheering ? "Confetti in the air" : "Waiting for a cheer");
        // Five a second takes the pose from rest to full cheer, or back, in 0.2 seconds, so the
        // arms never jump.
        joy_ = MoveTowards(joy_, cheering ? 1 : 0, 5 * Time::Delta());
        const float beat = std::sin(Time::Now() * 7);
        // The chest sways by 2 degrees at rest and by 10 in full cheer.
        chest_->SetLocalEuler({0, 0, beat * Lerp(2, 10, joy_)});
        for (const float side : {1.f, -1.f}) {
            // The comparison is the index: side 1 gives 0, the left arm, and side -1 gives 1, the
            // right, whose angles are mirrored.
            Object& arm = *arms_[side < 0];
            arm.SetLocalEuler({0, 0, side * Lerp(-55, 25, joy_)});
            // In full cheer the forearm waves between 30 and 60 degrees; at rest the beat drops
            // out and it stays at -25.
            arm.Children().front()->SetLocalEuler({0, 0, side * Lerp(-25, 45 + 15 * beat, joy_)});
        }
    }

    Ref<Object> chest_;
    std::array<Ref<Object>, 2> arms_;
    // From 0, at rest, to 1, in full cheer.
    float joy_ = 0;
};

Color SkyColor(Vec3 direction) {
    // Spreads the clouds as on a flat ceiling, so they crowd towards the horizon. The 0.25 keeps
    // the divisor from zero there: a level direction lands 3 / 0.25 = 12 from the middle.
    const Vec2 overhead = Vec2{direction.x, direction.z} * 3.f / (std::abs(direction.y) + 0.25f);
    const float cloud = Noise(overhead.x, overhead.y) * 0.75f + Noise(overhead.x * 3, overhead.y * 3) * 0.25f;
    // The blue reaches its deeper shade at a height of 0.4, as 0.4 * 2.5 = 1. Clouds begin where
    // the noise passes 0.58 and are fully white from 0.705, an eighth further.
    return Lerp(Lerp(Rgb(0xA8D4F5), Rgb(0x2F7FE0), direction.y * 2.5f), kWhite, SmoothStep(0, 1, (cloud - 0.58f) * 8));
}

void AddDaylight(Scene& scene) {
    Lighting& lighting = Lighting::Current();
    // Replaces the lighting as a whole, so a setting not named here goes back to its default.
    lighting = {.fog = true, .fogDensity = 0.008f, .skybox = MakeMaterial("Sky")};
    lighting.skybox->SetTexture("_Tex", Texture::CubeMap(256, SkyColor));
    // Takes in the mascot, about 5 from the camera, but not the trees from the second on, the
    // nearest of which is over 20 away.
    Quality::Current().shadowDistance = 20;
    Light& sun = scene.AddWith<Light>("Sun");
    sun.Owner().SetLocalEuler({42, 50, 0});
    sun.shadowStrength = 0.8f;
}

void AddPark(Scene& scene) {
    const MaterialPtr matt = MakeMaterial("Lit");
    Shape ground = Floor({800, 800}).Move({0, -0.2f, 0}).Paint(Rgb(0x74B84A));
    // The disc's middle is at -0.1 and its height 0.2, so its top is at y = 0, where the mascot
    // stands, and its foot on the lawn at -0.2.
    ground += Cylinder(2.4f, 0.2f, 32, 0.04f).Move({0, -0.1f, 0}).Paint(Rgb(0xD9D2C4));
    scene.Add("Ground").Add<MeshRenderer>(ground.Finish(), matt);

    Shape tree = Sphere(1.6f, 8, 5).Roughen(0.25f).Move({0, 3.2f, 0}).Paint(Rgb(0x3F9A3A));
    // The trunk runs from -0.3 to 2.3: its foot is sunk in the lawn and its top hidden in the
    // crown, which begins near 1.6.
    tree += Cylinder(0.22f, 2.6f, 6).Move({0, 1, 0}).Paint(Rgb(0x7A5230));
    const MeshPtr mesh = tree.Finish();
    // A fixed start gives the same park each time.
    RandomSequence random(3);
    for (int index = 0; index < 24; ++index) {
        const float z = 12 + 4 * static_cast<float>(index);
        // The offset grows with the distance, which keeps a widening view open down the middle: 3
        // to 9.6 aside at z = 12. Odd trees stand on the right, even ones on the left.
        const float x = random.Float(0.25f, 0.8f) * z * (index % 2 ? 1.f : -1.f);
        scene.Add("Tree", {x, 0, z}).Add<MeshRenderer>(mesh, matt);
    }
}

ParticleSystem& AddConfetti(Scene& scene) {
    ParticleSystem& confetti = scene.Add("Confetti", {0, 1, 0.8f}).Add<ParticleSystem>();
    // Turns the cone's forward axis to point up.
    confetti.Owner().SetLocalEuler({-90, 0, 0});
    confetti.material = MakeMaterial("Unlit");
    confetti.mesh = Panel({1, 0.6f}).TwoSided().Finish();
    // `Cheerleader` takes `Playing()` for a cheer, so the confetti must wait for the tap and must
    // end by itself; looping would hold the arms up for good.
    confetti.playOnEnable = confetti.looping = false;
    confetti.rate = 0;
    confetti.bursts = {{0, 220}};
    confetti.coneAngle = 55;
    confetti.lifetime = {2, 3};
    confetti.speed = {3, 10};
    confetti.size = {0.07f, 0.12f};
    confetti.rotation = {0, 360};
    confetti.spin = {200, 700};
    confetti.colors = {style::kAccent, style::kGold, style::kBoost, style::kGood, kWhite};
    confetti.gravity = {0, -3, 0};
    confetti.drag = 3;
    confetti.flutter = 0.4f;
    confetti.sizeOverLife = {1, 1, 1, 1, 0};
    return confetti;
}

void AddSparkler(Scene& scene, Vec3 position) {
    Object& pot = scene.Add("Sparkler", position);
    pot.Add<MeshRenderer>(Cone(0.16f, 0.4f, 14).Ground().Smooth().Finish(), MakeMaterial("Glossy", style::kBad));
    // At the tip of the cone, which is 0.4 high.
    ParticleSystem& sparks = pot.AddChild("Sparks", {0, 0.4f, 0}).Add<ParticleSystem>();
    sparks.Owner().SetLocalEuler({-90, 0, 0});
    sparks.material = MakeMaterial("Transparent", kWhite, SoftDotTexture());
    // With lives of 0.5 to 0.8 seconds, about 140 * 0.65 = 91 sparks are in the air at once.
    sparks.rate = 140;
    sparks.coneAngle = 14;
    sparks.lifetime = {0.5f, 0.8f};
    sparks.speed = {3, 4.6f};
    sparks.size = 0.05f;
    sparks.stretch = 0.04f;
    sparks.gravity = {0, -7, 0};
    // The last colour has no alpha, so the sparks fade out, which needs the transparent material
    // above.
    sparks.colorOverLife = {kWhite, style::kGold, style::kGold, style::kAccent.WithAlpha(0)};
}

void BuildShowcase(Scene& scene) {
    Object& eye = scene.Add("Main Camera", {0, 1.7f, -4.8f});
    eye.SetTag("MainCamera");
    eye.LookAt({0, 1.1f, 0});
    eye.Add<Camera>().fieldOfView = 45;
    eye.Add<AudioListener>();
    AddDaylight(scene);
    AddPark(scene);
    for (const float x : {-1.8f, 1.8f}) AddSparkler(scene, {x, 0, 0.4f});

    Object& mascot = scene.Add({"Mascot", BuildMascot});
    Cheerleader& cheerleader = mascot.Add<Cheerleader>();
    cheerleader.confetti = AddConfetti(scene);
    cheerleader.sound = mascot.Add<AudioSource>();
    cheerleader.sound->SetClip(AudioClip::Named("ui/reward"));

    using namespace style;
    Object& canvas = AddCanvas(scene, "Canvas");
    cheerleader.status = AddLabel(canvas, "Status", Across(1, -20, 60), "", HeadingText());
    cheerleader.button = AddButton(canvas, "Cheer", At({0.5f, 0}, {0, 24}, kButtonSize), "CHEER");
}

}  // namespace

void RegisterEngineShowcase() { RegisterScene("Engine Showcase", BuildShowcase); }

}  // namespace velo
