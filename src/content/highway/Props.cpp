/*
 * Makes the small models that the highways are dressed with: blocks, poles, rocks, plants, panes,
 * guard rails and a bridge. Most start from a rough profile turned round the y axis, which is
 * shaped, scaled and then painted. The seeded ones come out the same for the same seed, so a
 * caller gets variety by passing different seeds. Conifer and LadenConifer share Tiers and return
 * a simple distant form along with the full tree.
 */
#include "content/highway/Props.h"

namespace velo {

Shape Block(Vec3 size, Color color) { return Box(size).RemoveUnderside().Ground().Paint(color); }

// Starts 0.5 below the ground so that its foot stays buried on a slope, and narrows to 0.7 of its
// radius at the top.
Shape Pole(float radius, float height, Color color, int sides) {
    return Lathe({{radius, -0.5f}, {radius * 0.7f, height}}, sides, {.capped = false}).Paint(color);
}

Shape Rock(Vec3 size, Color color, uint32_t seed) {
    // Modelled about one unit across and scaled afterwards, so `size` is close to the finished
    // width, height and depth, and the roughness grows with it.
    Shape rock = Lathe({{0.46f, -0.25f}, {0.5f, 0.4f}, {0.26f, 0.92f}}, 5).RemoveUnderside().Roughen(0.13f, seed);
    return rock.Scale(size).Paint(color).ShadeDownwards(0.8f).Mottle(0.05f, seed);
}

Shape Bush(float radius, Color color, uint32_t seed) {
    Shape bush = Lathe({{0.7f, -0.2f}, {1, 0.55f}, {0, 1.3f}}, 5, {.capped = false}).Roughen(0.22f, seed);
    return bush.Scale(radius).Paint(color).ShadeDownwards(0.7f);
}

Shape Tuft(int blades, float length, float width, float spread, Color root, Color tip) {
    Shape tuft;
    for (int blade = 0; blade < blades; ++blade) {
        Shape leaf;
        leaf.AddQuad({}, {-width, length * 0.5f, 0}, {0, length, length * 0.3f}, {width, length * 0.5f, 0});
        // Every other blade leans only half as far, which fills the middle. Six blades with a
        // spread of 40 lean 40 degrees at bearings 0, 120 and 240, and 20 degrees in between.
        tuft += leaf.TurnX(spread * (blade % 2 == 0 ? 1 : 0.5f)).TurnY(360.f * blade / blades);
    }
    return tuft.Gradient(root, tip).TwoSided();
}

namespace {

/// Three tiers on a trunk, one unit high; `tier` makes one from its rim's radius, its rim's and its top's heights.
Shape Tiers(uint32_t seed, const std::function<Shape(float, float, float)>& tier) {
    Shape tree = Pole(0.035f, 0.25f, Rgb(0x5E4130), 4);
    for (int level = 0; level < 3; ++level) {
        // The tiers start at 0.13, 0.36 and 0.59 and end at 0.54, 0.77 and 1. Each overlaps the
        // next by 0.18, so the trunk does not show between them, and the last brings the tree to
        // one unit.
        const float base = 0.13f + 0.23f * level;
        tree += tier(0.27f - 0.065f * level, base, base + 0.41f).TurnY(30.f * level).Roughen(0.022f, seed + level);
    }
    return tree;
}

Shape GradedTier(float radius, float from, float to, int sides, Color under, Color over) {
    return Lathe({{radius, from}, {0, to}}, sides, {.capped = false}).Gradient(under, over);
}

}  // namespace

Roadside::Prop Conifer(float height, Color under, Color over, uint32_t seed) {
    Shape tree =
        Tiers(seed, [&](float radius, float from, float to) { return GradedTier(radius, from, to, 6, under, over); });
    // The distant form is a single cone with the same rim radius and top as the tiers, so the
    // outline hardly changes at the swap.
    return {tree.Scale(height), GradedTier(0.27f, 0.08f, 1, 5, under, over).Scale(height)};
}

Roadside::Prop LadenConifer(float height, Color needles, Color snow, uint32_t seed) {
    // Snow lies thick on the upper part of each tier, and the needles show only under its edge.
    const LoftOptions laden{.capped = false, .paint = [&](int ring, int) { return ring == 0 ? needles : snow; }};
    Shape tree = Tiers(seed, [&](float radius, float from, float to) {
        return Lathe({{radius, from}, {radius * 0.7f, Lerp(from, to, 0.28f)}, {0, to}}, 5, laden);
    });
    return {tree.Scale(height), GradedTier(0.27f, 0.08f, 1, 5, needles, snow).Scale(height)};
}

Shape GabledRoof(Vec3 size, Color color) {
    return Extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z).Paint(color);
}

Shape Pane(Vec2 size, Vec3 center, Color color) {
    // `center` lies on the wall's face. The pane stands 0.08 in front of it, towards -z, so that
    // the two surfaces do not flicker through each other.
    return Plate(Rectangle(size)).Move(center - kForward * 0.08f).Gradient(color, Lerp(color, kWhite, 0.25f));
}

void AddGuardRails(Roadside& side) {
    const Outline beam{{kRoadEdge + 0.14f, 0.55f},
                       {kRoadEdge, 0.7f},
                       {kRoadEdge + 0.12f, 0.87f},
                       {kRoadEdge, 1.04f},
                       {kRoadEdge + 0.14f, 1.2f}};
    side.Run(Roadside::kLarge, beam, kSteel);
    // The posts stand behind the beam and go in the detail layer, so they vanish in the distance
    // before the beam does.
    side.Line(Roadside::kDetail, Pole(0.22f, 1.25f, kDarkSteel, 4), kRoadEdge + 0.34f, 6.25f);
}

Shape RoadBridge(Color deck, Color earth) {
    constexpr float kClearance = 9.5f;
    // Only the half towards +x is modelled, starting at x = 0 so that Mirror closes the deck
    // without a gap.
    Shape half = BoxBetween({0, kClearance, -6}, {48, kClearance + 1.5f, 6}).Paint(deck.Shaded(0.88f));
    half +=
        BoxBetween({0, kClearance + 1.3f, -6.4f}, {48, kClearance + 2.5f, -5.8f}).Paint(deck).Repeat(2, {0, 0, 12.2f});
    half += BoxBetween({15.2f, kClearance - 1, -5.5f}, {18.2f, kClearance, 5.5f}).Paint(deck);
    half += Pole(1.2f, kClearance, deck, 8).Smooth().ShadeDownwards(0.8f).Move({16.7f, 0, -3.5f}).Repeat(2, {0, 0, 7});
    const auto bank = [](float x, float height) {
        return AcrossX({{-22, -1}, {-6.5f, height}, {6.5f, height}, {22, -1}}, {x, 0, 0});
    };
    half +=
        Loft({bank(24, -0.9f), bank(42, kClearance + 1.4f), bank(80, kClearance + 1.4f), bank(260, 0)}).Paint(earth);
    return half.Mirror();
}

}  // namespace velo
