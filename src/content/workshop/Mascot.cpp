/*
 * Models five parts in the root's space, soles at y = 0 and arms out along x, and joins them into
 * one mesh. Each part's Bind step ties its points to one bone or blends them between two.
 * BuildMascot then creates the bones at the places the mesh was modelled around, and hands mesh
 * and bones to one renderer.
 */
#include "content/workshop/Mascot.h"

#include "content/kit/Solids.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

// These values index the `bones` list that BuildMascot fills, so both must keep the same order.
enum Bone { kRoot, kHips, kChest, kHead, kLeftArm, kLeftForearm, kRightArm, kRightForearm };
enum Slot { kCloth, kPolished };

constexpr Color kJacket = Rgb(0xFF5A1F), kTrousers = Rgb(0x2B4C9B), kLeather = Rgb(0x23242C);
constexpr float kShoulderHeight = 1.38f, kShoulder = 0.2f, kElbow = 0.5f, kWrist = 0.78f;

Shape Arm(float side, Bone upper, Bone lower) {
    std::vector<Vec3> path;
    for (const float x : Steps(kShoulder / 2, kWrist, 8)) path.emplace_back(side * x, kShoulderHeight, 0);
    Shape arm = Tube(path, {0.075f}, 10).Paint(kJacket);
    arm += Sphere(0.095f).Move({side * (kWrist + 0.04f), kShoulderHeight, 0}).Paint(kLeather);
    // The switch at 0.33 falls between the two blends, which end at 0.28 and begin at 0.38, so
    // points on both sides of it follow the upper bone and the sleeve has no seam.
    return arm.Smooth().Bind([=](Vec3 point) {
        const float out = std::abs(point.x);
        return out < 0.33f ? BlendBones(kChest, upper, InverseLerp(0.12f, 0.28f, out))
                           : BlendBones(upper, lower, InverseLerp(kElbow - 0.12f, kElbow + 0.12f, out));
    });
}

Shape Torso() {
    // Only the ring from 1.15 to 1.3 has its centre within 0.07 of 1.22, so it alone turns white;
    // its neighbours' centres lie near 1.08 and 1.37.
    return Lathe({{0.2f, 0.85f}, {0.21f, 1}, {0.24f, 1.15f}, {0.26f, 1.3f}, {0.23f, 1.43f}, {0.09f, 1.51f}}, 14)
        .Scale({1, 1, 0.72f})
        .Paint(kJacket)
        .PaintIf([](const Shape::Face& face) { return std::abs(face.Center().y - 1.22f) < 0.07f; }, kWhite)
        .Smooth()
        .Bind([](Vec3 point) { return BlendBones(kHips, kChest, InverseLerp(0.9f, 1.3f, point.y)); });
}

Shape Legs() {
    Shape leg = Tube({{0.1f, 0.92f, 0}, {0.15f, 0.5f, -0.03f}, {0.18f, 0.1f, 0}}, {0.115f, 0.1f, 0.08f}, 10);
    leg.Paint(kTrousers).Smooth() += Box({0.18f, 0.15f, 0.34f}, 0.04f).Move({0.18f, 0.075f, -0.06f}).Paint(kLeather);
    // The hips' share grows with height, so a knee at 0.45 follows them by half while the soles
    // stay with the root.
    return leg.Mirror().Bind([](Vec3 point) { return BlendBones(kRoot, kHips, point.y / 0.9f); });
}

Shape Helmet() {
    const auto visor = [](const Shape::Face& face) {
        return face.Normal().z < -0.4f && std::abs(face.Normal().y) < 0.3f;
    };
    return Sphere(0.22f, 20, 12)
        .Paint(Rgb(0xFFC531))
        .PaintIf(visor, Rgb(0x101828))
        .Move({0, 1.68f, 0})
        .Smooth()
        .Slot(kPolished)
        .Bind(kHead);
}

}  // namespace

void BuildMascot(Object& root) {
    Object& hips = root.AddChild("Hips", {0, 0.9f, 0});
    Object& chest = hips.AddChild("Chest", {0, 0.2f, 0});
    std::vector<Ref<Object>> bones{root, hips, chest, chest.AddChild("Head", {0, 0.4f, 0})};
    for (const auto& [name, side] : {std::pair{"Left", 1.f}, std::pair{"Right", -1.f}}) {
        Object& arm = chest.AddChild(fmt::format("{} Arm", name), {side * kShoulder, kShoulderHeight - 1.1f, 0});
        bones.emplace_back(arm);
        bones.emplace_back(arm.AddChild(fmt::format("{} Forearm", name), {side * (kElbow - kShoulder), 0, 0}));
    }
    // Built on the first call and shared by every later mascot; only the bones are made anew.
    static const MeshPtr mesh =
        (Torso() + Legs() + Helmet() + Arm(1, kLeftArm, kLeftForearm) + Arm(-1, kRightArm, kRightForearm)).Finish();
    root.Add<SkinnedMeshRenderer>(mesh, std::vector{MakeMaterial("Lit"), MakeMaterial("Glossy")}).SetBones(bones);
}

}  // namespace velo
