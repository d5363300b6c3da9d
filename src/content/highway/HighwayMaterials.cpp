#include "content/highway/HighwayMaterials.h"

namespace velo {
namespace {

constexpr float kDashLength = 8, kDashPeriod = 20;

/// The road's colour `x` from its centre line, beside a dash or between two.
Color RoadColor(const HighwayPlan& plan, float x, bool dash) {
    const float out = std::abs(x);
    const auto band = [out](float middle, float halfWidth) {
        return 1 - InverseLerp(halfWidth - 0.02f, halfWidth + 0.02f, std::abs(out - middle));
    };
    const float tyreWear = 1 - SmoothStep(0, 1, std::abs(std::abs(out - 4) - 1.1f) / 0.9f);
    Color color = plan.asphalt.Shaded((out > 8 ? 1.14f : 1) - 0.09f * tyreWear + 0.07f * Noise(x * 2.3f, 0.5f));
    color = Lerp(color, plan.verge, SmoothStep(0, 1, InverseLerp(12.2f, kRoadEdge, out + 0.6f * Noise(x * 3, 3.5f))));
    color = Lerp(color, x < 0 ? Rgb(0xFFC531) : Rgb(0xF4F4F0), band(7.9f, 0.16f));
    return dash ? Lerp(color, Rgb(0xF4F4F0), band(0, 0.17f)) : color;
}

}  // namespace

MaterialPtr SceneryMaterial(std::string_view shader, TexturePtr texture) {
    MaterialPtr material = MakeMaterial(shader, kWhite, std::move(texture));
    material->SetFloat("_Fog", 0.68f);
    return material;
}

const MaterialPtr& SceneryMaterial() {
    static const MaterialPtr material = SceneryMaterial("Lit", nullptr);
    return material;
}

// The texture varies only across the road, and each slab reads a single row of it. So its level of detail does not
// depend on the flat angle at which the road is seen, and the lines neither blur nor shimmer in the distance.
const MeshPtr& RoadMesh() {
    static const MeshPtr mesh = [] {
        RandomSequence random(3);
        Shape road;
        const auto addSlab = [&](float from, float length, float row) {
            for (const float side : {-1, 1}) {
                Shape slab = Floor({kRoadEdge, length}).Move({side * kRoadEdge / 2, 0, from + length / 2});
                slab.MapTexture([row](Vec3 point) { return Vec2{point.x / (2 * kRoadEdge) + 0.5f, row}; });
                road += slab.Paint(kWhite.Shaded(random.Float(0.965f, 1)));
            }
        };
        for (float z = 0; z < Roadside::kStretchLength; z += kDashPeriod) {
            addSlab(z, kDashLength, 0.75f);
            addSlab(z + kDashLength, kDashPeriod - kDashLength, 0.25f);
        }
        return road.Finish();
    }();
    return mesh;
}

MaterialPtr RoadMaterial(const HighwayPlan& plan) {
    const auto paint = [&plan](Vec2 uv) { return RoadColor(plan, (uv.x - 0.5f) * 2 * kRoadEdge, uv.y > 0.5f); };
    return SceneryMaterial("Lit", Texture::FromFunction(1024, 64, paint));
}

}  // namespace velo
