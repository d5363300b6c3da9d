/*
 * Registers the helmets as templates, which SeatRider loads by name. Small functions each model a
 * Shape about the head's centre, many of them from a sphere cut open, and Register wraps one in a
 * recipe that adds its mesh, material, constraint and Helmet component. RegisterHelmets builds no
 * shape itself; that waits until a template's recipe first runs.
 */
#include "content/kit/Solids.h"
#include "content/riders/Figure.h"
#include "content/riders/RiderModels.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/Helmet.h"
#include "game/rider/PartInfo.h"

namespace velo {
namespace {

constexpr Color kChalk = Rgb(0xF5F3EE), kInk = Rgb(0x1C1E26), kRed = Rgb(0xE5322B), kOrange = Rgb(0xFF7A1A);

/// A striped shell about the head's centre, open at the front below `brow` and all round below `rim`.
Shape Shell(Color color, Color stripe, float brow, float rim) {
    Shape shell = Sphere(0.175f, 16, 10).Smooth().Scale({0.95f, 1.08f, 1.06f}).Paint(color);
    shell.PaintIf([](const auto& face) { return std::abs(face.Center().x) < 0.03f; }, stripe);
    // Cuts whole faces by their centres, before the lift of 0.015, so brow and rim count from the
    // sphere's own centre. The shell reaches 0.175 * 1.08 = 0.189 below it.
    return shell.RemoveIf([=](const auto& face) { return face.Center().y < (face.Center().z < -0.07f ? brow : rim); })
        .Move({0, 0.015f, 0});
}

Shape Closed(Color color, Color stripe) {
    // A brow of -1 lies below the whole shell, so the front stays closed; the dark band painted
    // next covers the stripe where they cross.
    return Shell(color, stripe, -1, -0.17f)
        .PaintIf(
            [](const auto& face) { return face.Center().z < -0.06f && std::abs(face.Center().y - 0.015f) < 0.06f; },
            kInk);
}

Shape Goggles() {
    return Cylinder(0.048f, 0.05f, 8).TurnX(110).Move({0.055f, 0.1f, -0.16f}).Paint(Rgb(0x8FD6F0)).Mirror();
}

Shape Horns() {
    return Tube({{0.13f, 0.1f, 0}, {0.25f, 0.14f, 0}, {0.3f, 0.24f, 0}, {0.27f, 0.35f, 0}},
                {0.05f, 0.042f, 0.028f, 0.003f})
        .Smooth(80)
        .Mirror();
}

Shape Crest() {
    Shape crest;
    // Moved up before it is turned, so each cone swings round the head's centre and they fan out
    // along the middle line.
    for (const float tilt : Steps(-45, 90, 6)) crest += Cone(0.035f, 0.17f, 5).Move({0, 0.27f, 0}).TurnX(tilt);
    return crest.Paint(Rgb(0xFF2FA8));
}

Shape TrafficCone() {
    const LoftOptions banded{.paint = [](int ring, int) { return ring == 1 ? kChalk : kOrange; }};
    return (Lathe({{0.15f, 0}, {0.11f, 0.15f}, {0.08f, 0.27f}, {0.03f, 0.45f}}, 12, banded).Smooth() +
            Box({0.36f, 0.03f, 0.36f}).Paint(kOrange))
        .Move({0, 0.07f, 0})
        .TurnX(10);
}

void Register(const std::string& name, Shape (*model)(), float opacity = 1) {
    RegisterTemplate(HelmetInfo::kFolder + ("Helmet" + name), [=, mesh = MeshPtr()](Object& root) mutable {
        // Made on the first call and kept in the closure, hence mutable. The division undoes the
        // root's scale below, so a loose helmet has the size it was modelled at.
        if (!mesh) mesh = model().Scale(1 / Helmet::kLooseScale).Finish();
        root.SetLocalScale(Helmet::kLooseScale);
        // With the rider, whom the store's photo mode shows alone.
        root.SetLayer(PhysicsManager::MotorcycleMovement);
        auto& helmet = root.Add<Helmet>();
        helmet.localPos = kHeadCenter;
        helmet.localRot = kZero;
        helmet.parentConstraint = root.Add<ParentConstraint>();
        const MaterialPtr material = MakeMaterial("Glossy", kWhite.WithAlpha(opacity));
        // An open shell shows its inside.
        material->state.cull = Cull::None;
        // Replaces the whole state, the culling above included, so a see-through helmet culls as
        // the Transparent shader does.
        if (opacity < 1) material->state = Shader::Require("Transparent").state;
        helmet.renderers = {root.Add<MeshRenderer>(mesh, material)};
    });
}

}  // namespace

void RegisterHelmets() {
    Register("FullFace", [] { return Closed(kChalk, kRed); });
    Register("OpenFace", [] { return Shell(kRed, kChalk, 0.06f, -0.11f); });
    Register("HalfShell", [] { return Shell(kInk, kOrange, 0.06f, 0); });
    Register("Motocross", [] {
        return Closed(Rgb(0x7ED321), kInk) + Box({0.22f, 0.02f, 0.18f}).TurnX(14).Move({0, 0.12f, -0.2f}).Paint(kInk);
    });
    Register("Aviator", [] { return Shell(Rgb(0x7A4B2A), Rgb(0x5C371E), 0.06f, -0.11f) + Goggles(); });
    Register("Mohawk", [] { return Shell(kInk, kInk, 0.06f, -0.06f) + Crest(); });
    Register("Viking", [] { return Shell(Rgb(0x9AA3B0), Rgb(0xD9A441), 0.06f, 0) + Horns(); });
    Register("TrafficCone", TrafficCone);
    Register(
        "Bubble", [] { return Sphere(0.23f, 16, 10).Smooth().Paint(Rgb(0xA8E4FF)); }, 0.3f);
}

}  // namespace velo
