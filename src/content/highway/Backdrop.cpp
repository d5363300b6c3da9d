/*
 * Models what stands round the horizon, from a single peak or cloud to a whole ring, and colours
 * the sky behind it. Range scales each piece and hands it to OnHorizon to be placed, then Hazed
 * paints sun and haze into the corners of the land. Clouds carry their own paint. Land, clouds and
 * sky all take their light from Sunlit, so the sun sits in one place for all three.
 */
#include "content/highway/Backdrop.h"

namespace velo {
namespace {

float Sunlit(Vec3 normal) { return Clamp01(Dot(normal, -(SunRotation() * kForward))); }

}  // namespace

Shape OnHorizon(Shape piece, float bearing, float distance) {
    return std::move(piece.Move({0, 0, distance}).TurnY(bearing));
}

Shape Hazed(Shape land, const HighwayPlan& plan, float veil, float clearAbove) {
    const Color shade = Lerp(plan.zenith, kWhite, 0.45f).Shaded(0.8f);
    return std::move(land.PaintCorners([&](const Vertex& corner) {
        const Color lit =
            corner.color * Lerp(shade, plan.look.skyLightColor.Shaded(1.08f), Sunlit(corner.normal) * 1.3f);
        const Color veiled = Lerp(lit, Lerp(plan.lowSky, plan.look.fogColor, 0.5f), veil);
        return Lerp(plan.look.fogColor, veiled, corner.position.y / clearAbove);
    }));
}

Shape Peak(uint32_t seed) {
    Shape peak = Lathe({{1, -0.1f}, {0.62f, 0.33f}, {0.3f, 0.66f}, {0, 1}}, 7, {.capped = false});
    return std::move(peak.Roughen(0.13f, seed));
}

Shape Range(int count, float distance, Vec3 smallest, Vec3 largest, const std::function<Shape(uint32_t)>& make) {
    // Seeding with the distance lays a ring out the same way at each build, and rings at different
    // distances differently.
    RandomSequence random(static_cast<uint64_t>(distance));
    Shape range;
    for (int at = 0; at < count; ++at) {
        const Vec3 size{random.Float(smallest.x, largest.x), random.Float(smallest.y, largest.y),
                        random.Float(smallest.z, largest.z)};
        // Each piece keeps to the middle of its own sector, so no two share a bearing. With 15
        // pieces a sector is 24 degrees, and the first piece falls between 4.8 and 19.2.
        const float bearing = 360 * (at + random.Float(0.2f, 0.8f)) / count, away = distance * random.Float(0.9f, 1.1f);
        range += OnHorizon(make(random.Next()).Scale(size), bearing, away);
    }
    return range;
}

Shape Clouds(const HighwayPlan& plan, int count, Color lit) {
    const auto cloud = [&](uint32_t seed) {
        RandomSequence random(seed);
        Shape puffs;
        for (const float x : {-1.5f, -0.55f, 0.45f, 1.45f}) {
            const float radius = random.Float(0.8f, 1.15f) - 0.3f * std::abs(x);
            puffs += Lathe(Arc({}, radius, 0, 90, 2), 7).Scale({1.3f, 1, 1.3f}).Move({x, 0, random.Float(-0.3f, 0.3f)});
        }
        const Color shade = Lerp(plan.lowSky, lit, 0.55f);
        puffs.PaintCorners(
            [&](const Vertex& corner) { return Lerp(shade, lit, corner.position.y + Sunlit(corner.normal) * 0.7f); });
        // Range scales the cloud after this, so the lift grows too: 4.5 under a height scale of 85
        // comes to about 380.
        return std::move(puffs.Move({0, random.Float(4.5f, 11), 0}));
    };
    return Range(count, 3000, {110, 85, 90}, {190, 115, 120}, cloud);
}

Color SkyColor(const HighwayPlan& plan, Vec3 direction) {
    const Color low = Lerp(plan.look.fogColor, plan.lowSky, SmoothStep(0, 1, direction.y / 0.2f));
    const Color sky = Lerp(low, plan.zenith, SmoothStep(0, 1, InverseLerp(0.05f, 0.6f, direction.y)));
    // The 40th power gives a small bright disc and the 5th a wide glow. Where Sunlit is 0.9 they
    // add about 0.02 and 0.12.
    return Lerp(sky, plan.look.skyLightColor,
                1.2f * std::pow(Sunlit(direction), 40.f) + 0.2f * std::pow(Sunlit(direction), 5.f));
}

}  // namespace velo
