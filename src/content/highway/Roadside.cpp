/*
 * Collects the land and props beside one segment into one growing shape per stretch and layer,
 * then turns those into meshes. LayLand stores the height function that Place reads, so it has to
 * come before whatever should stand on the ground. Line and Scatter go through Place, while Run
 * and LayLand hand their shapes straight to Add. One random sequence is shared throughout, so
 * adding or reordering calls that draw from it changes what follows.
 */
#include "content/highway/Roadside.h"

namespace velo {
namespace {

// Columns are close together near the road and spread out with distance. They begin at the road
// edge, leaving the road strip itself without land.
const std::vector<float> kRightColumns{kRoadEdge, 18, 25, 36, 52, 75, 110, 160, 240, 380, 700};
constexpr int kRowsPerStretch = 4;

// The enum values -1 and 1 serve directly as signs of x; Both is 0 and needs its own case.
std::vector<float> Signs(Roadside::Side side) {
    return side == Roadside::Side::Both ? std::vector<float>{-1, 1} : std::vector{static_cast<float>(side)};
}

}  // namespace

void Roadside::Add(Layer layer, const Shape& model, const Shape& distant, float z) {
    // A shape goes whole into the stretch of its z, even if it reaches over the border. The clamp
    // keeps strays in range: z = 500 would give 5 and becomes 4.
    const auto stretch = static_cast<size_t>(std::clamp(FloorToInt(z / kStretchLength), 0, kStretchCount - 1));
    shapes_[stretch][layer] += model;
    if (layer == kLarge) distant_[stretch] += distant;
}

void Roadside::LayLand(std::function<float(Vec2)> heightAt, const std::function<Color(const Shape::Face&)>& colorOf) {
    heightAt_ = std::move(heightAt);
    std::vector<float> leftColumns;
    // Inserting at the front reverses the order, so the negated columns still ascend, from -700 to
    // -14.
    for (const float x : kRightColumns) leftColumns.insert(leftColumns.begin(), -x);
    for (float z = 0; z < kSegmentLength; z += kStretchLength) {
        const std::vector<float> rows = Steps(z, z + kStretchLength, kRowsPerStretch);
        Shape land = Terrain(leftColumns, rows, heightAt_) + Terrain(kRightColumns, rows, heightAt_);
        Add(kGround, land.PaintFaces(colorOf).Mottle(0.025f, random.Next()), {}, z);
    }
}

void Roadside::Place(Layer layer, const Prop& prop, Vec2 where, float yaw, float scale) {
    const auto placed = [&](Shape shape) {
        // Scaling and turning happen about the foot, before the move. The height is sampled at
        // that one point, so wide props need a buried base on slopes.
        return shape.Scale(scale).TurnY(yaw).Move({where.x, heightAt_(where), where.y});
    };
    Add(layer, placed(prop.model), layer == kLarge ? placed(prop.distant) : Shape{}, where.y);
}

void Roadside::Line(Layer layer, const Prop& prop, float distance, float spacing, Side side, Vec2 along) {
    for (const float sign : Signs(side)) {
        const Prop turned{Shape(prop.model).Scale({sign, 1, 1}), Shape(prop.distant).Scale({sign, 1, 1})};
        // Starting half a spacing in keeps the interval even across segments: 25 gives 12.5 to
        // 487.5, then 12.5 into the next.
        for (float z = along.x + spacing / 2; z < along.y; z += spacing) Place(layer, turned, {sign * distance, z});
    }
}

void Roadside::Run(Layer layer, const Outline& section, Color color, Side side) {
    // Short pieces, since long thin triangles are lit and fogged badly.
    std::vector<Ring> rings;
    for (const float z : Steps(-kStretchLength / 2, kStretchLength / 2, 4))
        rings.push_back(AcrossZ(section, {0, 0, z}));
    const Shape run = Loft(rings, {.capped = false}).RemoveUnderside().Paint(color);
    for (const float sign : Signs(side)) {
        for (float z = kStretchLength / 2; z < kSegmentLength; z += kStretchLength) {
            // The land's height is not consulted here: the section's y values count from road
            // level.
            const Shape piece = Shape(run).Scale({sign, 1, 1}).Move({0, 0, z});
            Add(layer, piece, piece, z);
        }
    }
}

void Roadside::Scatter(Layer layer, const std::vector<Prop>& props, const Scattering& how) {
    const std::vector<float> signs = Signs(how.side);
    for (int placed = 0; placed < how.count; ++placed) {
        const float out = random.Value();
        // Squaring crowds props towards the road: with 24 to 130, a draw of 0.5 lands at 50.5, not
        // 77.
        const float x = random.Pick(signs) * Lerp(how.distance.x, how.distance.y, out * out);
        // One in each slice of the length, so that they neither clump nor leave gaps.
        const float z = Lerp(how.along.x, how.along.y, (placed + random.Value()) / how.count);
        const float yaw = random.Float(0, 360), scale = random.Float(how.scale.x, how.scale.y);
        const auto covers = [&](Vec3 clearing) { return Distance(Vec2{clearing}, Vec2{x, z}) < clearing.z; };
        // A covered spot is dropped, not retried, so fewer than `count` may appear. The test uses
        // the prop's centre, not its extent.
        if (std::ranges::none_of(clearings_, covers)) Place(layer, random.Pick(props), {x, z}, yaw, scale);
    }
}

std::vector<Roadside::Stretch> Roadside::Finish() const {
    std::vector<Stretch> stretches(kStretchCount);
    for (size_t at = 0; at < stretches.size(); ++at) {
        for (size_t layer = 0; layer < kLayerCount; ++layer) stretches[at].layers[layer] = shapes_[at][layer].Finish();
        stretches[at].distantLarge = distant_[at].Finish();
    }
    return stretches;
}

float Rolling(Vec2 point) {
    // The factors 2, 5 and 7 must stay whole, so that the waves end a segment where they began.
    // The amplitudes add up to 0.5, which keeps the sum in 0..1.
    const float turn = kTau * point.y / kSegmentLength;
    return 0.5f + 0.25f * std::sin(2 * turn + point.x * 0.031f) + 0.15f * std::sin(5 * turn - point.x * 0.083f + 1) +
           0.1f * std::sin(7 * turn + point.x * 0.19f);
}

// Full strength is reached 125 from either end; at 62.5 the result is 0.5.
float Midway(Vec2 point) { return SmoothStep(0, 1, std::min(point.y, kSegmentLength - point.y) / 125); }

float Beyond(Vec2 point, float from, float to) { return SmoothStep(0, 1, InverseLerp(from, to, std::abs(point.x))); }

}  // namespace velo
