/*
 * Models a rider standing at rest, as one skinned mesh and the bones that bend it. Garments are
 * lofted through cross-sections at their standing heights and tied to bones by the height of their
 * points; limbs are modelled for the left and mirrored for the right. AddSkeleton sets its joints
 * at the same heights, so the mesh folds where the bones turn. The mesh names bones by their
 * number in HumanBone, so it counts on the order in which AddSkeleton makes them. Hair and forearm
 * are separate meshes tied to no bone.
 */
#include "content/riders/Figure.h"

#include "content/kit/Solids.h"
#include "engine/animation/HumanRig.h"

namespace velo {
namespace {

using enum HumanBone;

// Shared by mesh and skeleton, so a change moves the joint and its fold together, but not the
// section heights written out as numbers.
constexpr float kArmX = 0.25f, kLegX = 0.11f;
constexpr float kShoulderY = 1.48f, kElbowY = 1.17f, kWristY = 0.88f, kKneeY = 0.52f, kAnkleY = 0.1f, kHeadY = 1.6f;
constexpr Vec3 kHead = kHeadCenter + Vec3{0, kHeadY, 0};

struct Section {
    float y, width, depth, z = 0;
};

// A limb's bones follow one another in HumanBone, so LeftUpperArm and 2 further gives the left
// hand.
int Index(HumanBone bone, int further = 0) { return static_cast<int>(bone) + further; }

// Every point gets the same spot of the cloth, so no pattern shows across the shape.
Shape Swatch(Shape shape, Cloth cloth) {
    return shape.MapTexture([cloth](Vec3) { return ClothUv(cloth); });
}

/// Through sections from the bottom up, with the garment wrapped from its back to its front.
Shape Garment(const std::vector<Section>& sections, Cloth cloth, int sides = 8) {
    std::vector<Ring> rings;
    rings.reserve(sections.size());
    for (const auto& [y, width, depth, z] : sections)
        rings.push_back(AcrossY(Oval({width, depth}, sides, 0.15f), {0, y, z}));
    return Loft(rings).Smooth(70).MapTexture([&](Vec3 p) {
        // Across, 0 is the back and 1 the front, alike on both sides since x loses its sign.
        // Along, 0 is the lowest section and 1 the highest: on the torso, from 0.85 to 1.59, y =
        // 1.22 gives 0.5.
        return ClothUv(cloth,
                       {std::atan2(std::abs(p.x), p.z) / kPi, InverseLerp(sections.front().y, sections.back().y, p.y)});
    });
}

Shape Blob(Vec3 size, Vec3 at, Color color, int sides = 8) {
    return Sphere(0.5f, sides, sides / 2 + 1).Scale(size).Smooth(80).Move(at).Paint(color);
}

Shape Torso(const RiderLook& look) {
    // A belly above 1 pushes its sections forwards: 1.25 gives -0.02. The hips grow only by its
    // square root, so 1.44 widens the belly 1.44 times and the hips 1.2 times.
    const float s = look.shoulders, b = look.belly, paunch = (1 - b) * 0.08f;
    Shape torso = Garment({{0.85f, 0.2f, 0.14f},
                           {0.93f, 0.39f * std::sqrt(b), 0.27f * std::sqrt(b), 0.01f},
                           {1.04f, 0.35f * b, 0.25f * b, paunch},
                           {1.17f, 0.35f * b, 0.25f * b, paunch},
                           {1.33f, 0.44f * s, 0.3f * s, -0.01f},
                           {1.47f, 0.49f * s, 0.27f * s},
                           {1.55f, 0.3f, 0.19f},
                           {1.59f, 0.17f, 0.17f}},
                          Cloth::Top, 12);
    return torso.Bind([](Vec3 p) {
        // Both blends give the spine alone at 1.17, so the weights do not jump where they meet;
        // halfway up the first, at 1.075, hips and spine share equally.
        return p.y < 1.17f ? BlendBones(Index(Hips), Index(Spine), InverseLerp(0.98f, 1.17f, p.y))
                           : BlendBones(Index(Spine), Index(Chest), InverseLerp(1.17f, 1.36f, p.y));
    });
}

Shape Palm() {
    return Garment({{-0.1f, 0.11f, 0.06f}, {-0.03f, 0.105f, 0.075f}, {0, 0.085f, 0.08f}, {0.06f, 0.12f, 0.12f}},
                   Cloth::Gloves) +
           Swatch(Rod({-0.04f, -0.03f, 0.01f}, {-0.06f, -0.09f, 0.06f}, 0.021f, 5), Cloth::Gloves);
}

Shape Fingers() { return Swatch(Blob({0.115f, 0.09f, 0.11f}, {0, -0.115f, 0.025f}, kWhite, 6), Cloth::Gloves); }

Shape Arm(const RiderLook& look, HumanBone upper, float side) {
    const float g = look.limbs;
    Shape arm = Garment({{0.9f, 0.09f, 0.09f},
                         {1.08f, 0.125f * g, 0.125f * g},
                         {kElbowY, 0.12f * g, 0.125f * g},
                         {1.27f, 0.14f * g, 0.145f * g},
                         {1.44f, 0.17f * g, 0.18f * g},
                         {1.52f, 0.13f * g, 0.14f * g},
                         {1.55f, 0.04f, 0.05f}},
                        Cloth::Sleeve);
    // Bound before the hand is added, so this blend covers the sleeve only; palm and fingers
    // follow one bone each.
    arm.Bind([upper](Vec3 p) {
        return BlendBones(Index(upper, 1), Index(upper), InverseLerp(kElbowY - 0.08f, kElbowY + 0.08f, p.y));
    });
    arm += Palm().Move({0, kWristY, 0}).Bind(Index(upper, 2));
    arm += Fingers().Move({0, kWristY, 0}).Bind(Index(upper, 3));
    return arm.Move({kArmX, 0, 0}).Scale({side, 1, 1});
}

Shape Leg(const RiderLook& look, HumanBone upper, float side) {
    const float g = look.limbs;
    Shape leg = Garment({{0.28f, 0.12f, 0.13f},
                         {0.42f, 0.15f * g, 0.16f * g},
                         {kKneeY, 0.155f * g, 0.175f * g, -0.01f},
                         {0.62f, 0.175f * g, 0.185f * g},
                         {0.88f, 0.215f * g, 0.235f * g},
                         {0.99f, 0.15f, 0.18f}},
                        Cloth::Trousers);
    leg.Bind([upper](Vec3 p) {
        return BlendBones(Index(upper, 1), Index(upper), InverseLerp(kKneeY - 0.09f, kKneeY + 0.09f, p.y));
    });
    // The boot's shaft reaches up to 0.33, over the trousers' end at 0.28, and moves stiffly with
    // the lower leg.
    leg += Garment({{0.08f, 0.115f, 0.135f}, {0.18f, 0.12f, 0.135f}, {0.33f, 0.16f * g, 0.17f * g}}, Cloth::Boots)
               .Bind(Index(upper, 1));
    Shape foot =
        Garment({{0.025f, 0.135f, 0.31f, -0.07f}, {0.08f, 0.13f, 0.29f, -0.065f}, {0.15f, 0.1f, 0.13f}}, Cloth::Boots);
    foot += ExtrudeUp(Oval({0.145f, 0.32f}, 8, 0.15f), 0.03f).Move({0, 0, -0.07f}).Paint(Rgb(0x1B1C20));
    leg += foot.Bind(Index(upper, 2));
    return leg.Move({kLegX, 0, 0}).Scale({side, 1, 1});
}

Shape Face(const RiderLook& look) {
    // What comes in pairs is built on the left and mirrored; the mouth's rod starts at x = 0 so
    // that its halves meet.
    Shape half = Blob({0.062f, 0.058f, 0.03f}, {0.05f, 0.012f, -0.119f}, kWhite, 6);
    half += Blob({0.03f, 0.036f, 0.016f}, {0.048f, 0.011f, -0.132f}, Rgb(0x20242E), 6);
    half += Box({0.07f, 0.017f, 0.02f})
                .TurnZ(12)
                .TurnY(-18)
                .Move({0.054f, 0.055f, -0.12f})
                .Paint(look.hairColor.Shaded(0.7f));
    half += Blob({0.03f, 0.07f, 0.05f}, {0.125f, -0.005f, 0.01f}, look.skin, 4);
    half += Rod({0, -0.08f, -0.121f}, {0.045f, -0.068f, -0.111f}, 0.009f, 4).Paint(Rgb(0x8C3434));
    Shape head = half.Mirror() + Blob({0.25f, 0.31f, 0.27f}, kZero, look.skin, 12);
    head += Blob({0.045f, 0.06f, 0.06f}, {0, -0.025f, -0.135f}, look.skin.Shaded(0.95f), 6);
    head += Blob({0.255f, 0.23f, 0.22f}, {0, 0.025f, 0.04f}, look.hairColor);
    if (look.beard) head += Blob({0.2f, 0.15f, 0.17f}, {0, -0.135f, -0.055f}, look.hairColor);
    // A ponytail falls from the nape, below a helmet's rim; the hair above it goes with the helmet.
    if (look.hair == RiderLook::Hair::Ponytail) {
        head += Tube({{0, -0.15f, 0.08f}, {0, -0.23f, 0.13f}, {0, -0.32f, 0.16f}, {0, -0.42f, 0.175f}},
                     {0.04f, 0.05f, 0.04f, 0.005f})
                    .Smooth(80)
                    .Paint(look.hairColor);
    }
    head += Rod({0, -0.2f, 0.015f}, {0, -0.08f, 0.015f}, 0.06f).Smooth(80).Paint(look.skin);
    return head.Move(kHead).Bind(Index(Head));
}

}  // namespace

std::vector<Ref<Object>> AddSkeleton(Object& parent) {
    std::vector<Ref<Object>> bones;
    // Takes joints as standing positions and stores each relative to the one before, which works
    // by plain subtraction because no bone is turned at rest: an elbow at 1.17 under a shoulder at
    // 1.48 sits at -0.31. A bone's name comes from the count so far, so the chains must run in
    // HumanBone's order: trunk, left arm, right arm, left leg, right leg.
    const auto chain = [&bones](Object* from, Vec3 origin, std::initializer_list<Vec3> joints) {
        for (const Vec3& joint : joints) {
            from = &from->AddChild(std::string(BoneName(static_cast<HumanBone>(bones.size()))), joint - origin);
            origin = joint;
            bones.emplace_back(from);
        }
    };
    const Vec3 hips{0, kHipHeight, 0}, chest{0, 1.28f, 0};
    chain(&parent, kZero, {hips, {0, 1.08f, 0}, chest, {0, 1.54f, 0}, {0, kHeadY, 0}});
    for (const float x : {kArmX, -kArmX})
        chain(bones[Index(Chest)], chest,
              {{x, kShoulderY, 0}, {x, kElbowY, 0}, {x, kWristY, 0}, {x, kWristY - 0.1f, 0}});
    for (const float x : {kLegX, -kLegX})
        chain(bones[Index(Hips)], hips, {{x, 0.94f, 0}, {x, kKneeY, 0}, {x, kAnkleY, 0}, {x, 0.05f, -0.16f}});
    return bones;
}

MeshPtr BodyMesh(const RiderLook& look) {
    return (Torso(look) + Face(look) + Arm(look, LeftUpperArm, 1) + Arm(look, RightUpperArm, -1) +
            Leg(look, LeftUpperLeg, 1) + Leg(look, RightUpperLeg, -1))
        .Finish();
}

MeshPtr HairMesh(const RiderLook& look) {
    Shape hair = Blob({0.275f, 0.2f, 0.29f}, {0, 0.085f, 0.015f}, look.hairColor, 10);
    if (look.hair == RiderLook::Hair::Quiff) hair += Blob({0.19f, 0.12f, 0.2f}, {0, 0.16f, -0.08f}, look.hairColor);
    if (look.hair == RiderLook::Hair::Bun) hair += Blob(Vec3{0.15f}, {0, 0.2f, 0.08f}, look.hairColor);
    if (look.hair == RiderLook::Hair::Ponytail) {
        // Runs down to -0.2, past the -0.15 at which Face's part of the tail begins, so the two
        // join.
        hair += Tube({{0, 0.04f, 0.12f}, {0, -0.06f, 0.135f}, {0, -0.2f, 0.08f}}, {0.05f, 0.045f, 0.035f})
                    .Smooth(80)
                    .Paint(look.hairColor);
    }
    return hair.Finish();
}

MeshPtr ForearmMesh() {
    // Depends on no look, so one mesh is built on the first call and shared by every later one.
    static const MeshPtr mesh =
        (Palm() + Fingers() +
         Garment({{0.03f, 0.09f, 0.09f}, {0.25f, 0.125f, 0.125f}, {0.7f, 0.15f, 0.15f}}, Cloth::Sleeve))
            .Finish();
    return mesh;
}

}  // namespace velo
