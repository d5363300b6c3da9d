/*
 * Builds the four layers of a crash as one-shot bursts, each a child of the given root. The Add
 * functions get a system with the common place, direction and timing from `AddBurst`, then
 * override what sets their layer apart. Materials and meshes are static locals, made on the first
 * call and shared by the crashes built after it.
 */
#include "content/player/CrashParticles.h"

#include "content/kit/Solids.h"
#include "content/style/Palette.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace velo {
namespace {

/// Thrown onwards and upwards from the height of the handlebars.
ParticleSystem& AddBurst(Object& root, std::string name, int count, MaterialPtr material) {
    // With the root 2.5 above the road, the offset of -1.5 puts the burst at a height of 1. The
    // half turn below points it along the root's -z, the way a bike's nose points.
    auto& burst = root.AddChild(std::move(name), {0, -1.5f, -0.6f}).Add<ParticleSystem>();
    burst.Owner().SetLocalEuler({-35, 180, 0});
    burst.material = std::move(material);
    burst.looping = false;
    burst.duration = 0.1f;
    // No steady stream: all `count` particles come from the single burst at time 0, and without
    // looping it is not repeated.
    burst.rate = 0;
    burst.bursts = {{0, count}};
    burst.coneAngle = 55;
    burst.radius = 0.4f;
    return burst;
}

void AddFlash(Object& root) {
    static const MaterialPtr material = MakeMaterial("Additive", kWhite, SoftDotTexture());
    ParticleSystem& flash = AddBurst(root, "Flash", 3, material);
    flash.lifetime = 0.2f;
    flash.speed = 2;
    flash.size = {3, 5};
    flash.sizeOverLife = {0.5f, 1, 0.8f};
    // The last colour has an alpha of 0, so that the flash fades out instead of vanishing at once.
    flash.colorOverLife = {kWhite, style::kGold, style::kAccent.WithAlpha(0)};
}

void AddSparks(Object& root) {
    static const MaterialPtr material = MakeMaterial("Transparent", kWhite, SoftDotTexture());
    ParticleSystem& sparks = AddBurst(root, "Sparks", 90, material);
    sparks.coneAngle = 80;
    sparks.lifetime = {0.4f, 1};
    sparks.speed = {10, 42};
    sparks.size = {0.09f, 0.17f};
    sparks.stretch = 0.045f;
    sparks.gravity = {0, -14, 0};
    sparks.drag = 1.5f;
    sparks.colorOverLife = {kWhite, style::kGold, style::kGold, style::kAccent.WithAlpha(0)};
}

void AddSmoke(Object& root) {
    static const MaterialPtr material = MakeMaterial("Lit");
    static const MeshPtr puff = Sphere(0.5f, 7, 4).Roughen(0.06f).Smooth(80).Finish();
    ParticleSystem& smoke = AddBurst(root, "Smoke", 14, material);
    smoke.mesh = puff;
    smoke.coneAngle = 75;
    smoke.lifetime = {0.6f, 1.2f};
    smoke.speed = {3, 13};
    smoke.size = {0.5f, 1.2f};
    smoke.spin = {-90, 90};
    // The pull is upwards here, unlike that of the sparks and parts, so the smoke rises while the
    // strong drag soon slows its spread.
    smoke.gravity = {0, 3, 0};
    smoke.drag = 4;
    smoke.colors = {Rgb(0xF4F1EC), Rgb(0xD5D2CF), Rgb(0xA9A8AD)};
    // No colour fades here as it does for the sparks; a puff disappears by shrinking to 0.
    smoke.sizeOverLife = {0.3f, 1, 0.9f, 0.6f, 0};
}

void AddSpareParts(Object& root) {
    static const MaterialPtr material = MakeMaterial("Lit");
    static const MeshPtr shard = Box({1, 0.15f, 0.6f}).Roughen(0.2f).Finish();
    ParticleSystem& parts = AddBurst(root, "Spare Parts", 28, material);
    parts.mesh = shard;
    parts.coneAngle = 35;
    parts.lifetime = {1.1f, 1.8f};
    parts.speed = {12, 36};
    parts.size = {0.12f, 0.34f};
    parts.rotation = {0, 360};
    parts.spin = {300, 900};
    parts.gravity = {0, -16, 0};
    parts.drag = 0.8f;
    parts.colors = {Rgb(0x23252B), Rgb(0xC9CED6), Rgb(0xBFE6F5), style::kBad, style::kGold};
    // A shard keeps its full size until the last step and only then shrinks away.
    parts.sizeOverLife = {1, 1, 1, 1, 0};
}

}  // namespace

void BuildCrashParticles(Object& root) {
    AddSmoke(root);
    AddSpareParts(root);
    AddSparks(root);
    AddFlash(root);
}

}  // namespace velo
