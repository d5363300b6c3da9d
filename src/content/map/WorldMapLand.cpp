/*
 * Builds the map's island: a terrain with its sea, scenery for each region, the regions' names
 * lying on the water, and balloons. AddMapLand runs the steps, and Inland ties them together,
 * since height, ground colour and the places open to scenery all follow from the same distance to
 * the coast. Scenery comes from fixed seeds, so it is the same on every run. Meshes are kept in
 * static storage and built once, from the layout of the first call.
 */
#include "content/map/WorldMapLand.h"

#include <map>

#include "content/highway/Backdrop.h"
#include "content/highway/HighwayMaterials.h"
#include "content/highway/Props.h"
#include "content/kit/Solids.h"
#include "content/style/Flat3D.h"
#include "content/style/Palette.h"
#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/map/MapDecorations.h"

namespace velo {
namespace {

// Points of the layout stand at 0.6, a little above the land, so their height and this one should
// change together.
constexpr float kSeaLevel = 0, kLandLevel = 0.5f;
constexpr Color kSea = Rgb(0x2E9FD6), kShallows = Rgb(0x62C6E6), kBeach = Rgb(0xF1DFA4);

// A smooth, repeatable wave between -1 and 1. Callers scale the input for finer ripples and the
// result for their strength.
float Noise2(Vec2 p) { return std::sin(p.x * 0.37f + std::sin(p.y * 0.21f) * 2) * std::cos(p.y * 0.29f - p.x * 0.11f); }

/// How far inside the coast, which wanders a little.
float Inland(const MapLayout& layout, Vec2 p) {
    // The coast lies 4 beyond the layout's bounds before it wanders by up to 2.2, so even a point
    // on the very edge is at least 1.8 inside, past the beach.
    const Vec2 half = (layout.high - layout.low) / 2.0f + 4.0f, middle = (layout.high + layout.low) / 2.0f;
    const Vec2 d = glm::abs(p - middle) - half;
    return -std::max(d.x, d.y) + 2.2f * Noise2(p * 1.7f);
}

// Bounds are inclusive, so on a shared border the first region in the list wins. A point outside
// them all gets the last region, and the list must not be empty.
const MapLayout::Region& RegionAt(const MapLayout& layout, Vec2 p) {
    for (const MapLayout::Region& region : layout.regions) {
        if (p.x >= region.low.x && p.x <= region.high.x && p.y >= region.low.y && p.y <= region.high.y) return region;
    }
    return layout.regions.back();
}

Color GroundAt(const MapLayout& layout, Vec3 p) {
    const Vec2 at{p.x, p.z};
    const float inland = Inland(layout, at);
    // From -0.3 to -4 the shallows turn into open sea: at -2.15 the colour is halfway. Sand
    // follows up to 1.6 inside.
    if (inland < -0.3f) return Lerp(kShallows, kSea, InverseLerp(-0.3f, -4, inland));
    if (inland < 1.6f) return kBeach;
    // The borders between regions are soft.
    Vec3 sum{};
    const Vec2 offsets[] = {{0, 0}, {2.5f, 0}, {-2.5f, 0}, {0, 2.5f}, {0, -2.5f}};
    for (const Vec2& offset : offsets) {
        // Five samples are averaged, so a spot with three in one region takes 60 percent of its
        // colour. The noise shifts all five alike and makes the border waver. Beyond 4 from a
        // border the colour is pure.
        const Color ground = RegionAt(layout, at + offset + Noise2(at * 3.1f) * 1.5f).ground;
        sum += Vec3{ground.r, ground.g, ground.b};
    }
    sum /= static_cast<float>(std::size(offsets));
    const Color color{sum.x, sum.y, sum.z, 1};
    // The factor runs from 0.88 to 1, so the mottling darkens the ground but does not brighten it.
    return color.Shaded(0.94f + 0.06f * Noise2(at * 2.3f));
}

Shape Ground(const MapLayout& layout) {
    // The margin of 12 puts the terrain's rim at least 5.8 outside the coast, where it has sunk to
    // its lowest level and the sea hides its edge.
    const Vec2 low = layout.low - 12.0f, high = layout.high + 12.0f;
    Shape land = Terrain(Steps(low.x, high.x, 72), Steps(low.y, high.y, 52), [&layout](Vec2 p) {
        // The land rises through the water at about 0.2 inside the coast, within the band painted
        // as sand. Changing these limits moves the shore against the colours.
        return Lerp(kSeaLevel - 1.2f, kLandLevel, SmoothStep(-1.5f, 1.2f, Inland(layout, p)));
    });
    land.PaintCorners([&layout](const Vertex& v) { return GroundAt(layout, v.position); });
    Shape sea = Floor({500, 400}).Move({0, kSeaLevel, 0}).Paint(kSea);
    return land + sea;
}

// Tells whether scenery may stand at a spot: off the beach, a full room away from towns, stops and
// steps, and 0.6 of that from roads. Height plays no part.
bool Clear(const MapLayout& layout, Vec2 p, float room) {
    if (Inland(layout, p) < 3) return false;
    const auto near = [&](const MapLayout::Point& point) {
        return glm::distance(Vec2{point.position.x, point.position.z}, p) < room;
    };
    for (const MapLayout::Region& region : layout.regions) {
        if (std::ranges::any_of(region.towns, near) || std::ranges::any_of(region.stops, near)) return false;
        for (const MapLayout::Path& path : region.paths) {
            if (std::ranges::any_of(path.points, near)) return false;
            // Nor on the road between two steps.
            for (size_t step = 1; step < path.points.size(); ++step) {
                const Vec2 a{path.points[step - 1].position.x, path.points[step - 1].position.z};
                const Vec2 b{path.points[step].position.x, path.points[step].position.z};
                // Finds the nearest place on the leg, held between its ends. With a = (0, 0), b =
                // (6, 0) and p = (2, 1), t is 1/3 and the distance 1, too close for a room of 2.2,
                // whose limit is 1.32. Neighbouring steps must differ, as their squared distance
                // is the divisor.
                const float t = Clamp01(glm::dot(p - a, b - a) / glm::dot(b - a, b - a));
                if (glm::distance(a + (b - a) * t, p) < room * 0.6f) return false;
            }
        }
    }
    // Nor on the roads that join the paths, whose fine lines are closer set than that.
    for (const std::vector<Vec3>& road : layout.roads) {
        const auto onIt = [&](const Vec3& at) { return glm::distance(Vec2{at.x, at.z}, p) < room * 0.6f; };
        if (std::ranges::any_of(road, onIt)) return false;
    }
    return true;
}

Shape House(RandomSequence& random) {
    const Color walls = random.Float(0, 1) < 0.5f ? Rgb(0xF4EBDD) : Rgb(0xE6C9A8);
    const Color roof = random.Float(0, 1) < 0.5f ? Rgb(0xC4553F) : Rgb(0x55627F);
    const Vec3 size{random.Float(1.2f, 1.8f), random.Float(0.8f, 1.1f), random.Float(1.1f, 1.5f)};
    // The roof is 0.2 larger than the walls and set back by half their depth plus 0.1, which
    // leaves eaves of 0.1 all round.
    return Block(size, walls) +
           GabledRoof({size.x + 0.2f, 0.7f, size.z + 0.2f}, roof).Move({0, size.y, -size.z / 2 - 0.1f});
}

Shape Cactus(RandomSequence& random) {
    const Color green = Rgb(0x4F9B4A);
    const float height = random.Float(1, 1.8f);
    Shape cactus = Pole(0.16f, height, green);
    // The arms sit at fractions of the height, so at the smallest trunk of 1 they end at 0.95 and
    // 1, and neither overtops it.
    cactus += Pole(0.1f, 0.5f, green).Move({0.25f, height * 0.45f, 0}) +
              Pole(0.1f, 0.4f, green).Move({-0.25f, height * 0.6f, 0});
    return cactus;
}

Shape Mesa(RandomSequence& random) {
    const Vec3 size{random.Float(2.5f, 4.5f), random.Float(1.5f, 2.6f), random.Float(2, 3.5f)};
    Shape mesa = Rock(size, Rgb(0xC8693F), random.Next());
    // Faces within about 37 degrees of level count as the top and get the lighter colour.
    return std::move(mesa.PaintFaces(
        [](const Shape::Face& face) { return face.Normal().y > 0.8f ? Rgb(0xE39C5C) : Rgb(0xB25A37); }));
}

Shape Mountain(RandomSequence& random) {
    const float size = random.Float(2.2f, 4);
    Shape peak = Peak(random.Next()).Scale({size, size * random.Float(0.8f, 1.2f), size});
    return std::move(peak.PaintFaces([size](const Shape::Face& face) {
        // The face's direction shifts the snow line, which keeps it ragged: at size 3 it lies at
        // 1.35, but at 1.85 for a normal with x = 0.5 and at 0.85 for -0.5.
        return face.Center().y > size * 0.45f + face.Normal().x ? kWhite : Rgb(0x8496BA);
    }));
}

Shape Tree(RandomSequence& random, Color under, Color over, float height) {
    return Conifer(random.Float(height * 0.7f, height), under, over, random.Next()).model;
}

Shape Dressing(const MapLayout::Region& region, const MapLayout& layout, uint32_t seed) {
    // All choices draw from this one sequence, so adding or dropping a draw changes every later
    // piece in the region.
    RandomSequence random(seed);
    Shape dressing;
    const int count = region.environment == "redwood" ? 150 : region.environment == "snowmountain" ? 60 : 90;
    // The count sets the number of tries, three for each: 450 in the redwood. A refused spot is
    // skipped, so the pieces that stand depend on the free land.
    for (int attempt = 0; attempt < count * 3 && count > 0; ++attempt) {
        const Vec2 p{random.Float(region.low.x, region.high.x), random.Float(region.low.y, region.high.y)};
        const float room = region.environment == "snowmountain" || region.environment == "desert" ? 3.2f : 2.2f;
        // Pieces are not tested against each other and may grow together.
        if (!Clear(layout, p, room)) continue;
        Shape piece;
        const float pick = random.Float(0, 1);
        if (region.environment == "suburban") {
            piece = pick < 0.55f ? House(random) : Bush(random.Float(0.4f, 0.7f), Rgb(0x3F8F3A), random.Next());
        } else if (region.environment == "desert") {
            piece = pick < 0.3f   ? Mesa(random)
                    : pick < 0.8f ? Cactus(random)
                                  : Rock({0.8f, 0.6f, 0.8f}, Rgb(0xB58A5A), random.Next());
        } else if (region.environment == "snowmountain") {
            piece = pick < 0.45f ? Mountain(random) : Tree(random, Rgb(0x2F5E48), kWhite, 2.4f);
        } else {
            piece = Tree(random, Rgb(0x5A3A24), Rgb(0x2E6B36), 4.2f);
        }
        // Turned about its own middle before it is moved into place. Clear keeps pieces at least 3
        // inside the coast, where the land is flat, so one height fits all, sunk by 0.05 to leave
        // no gap.
        dressing += piece.TurnY(random.Float(0, 360)).Move({p.x, kLandLevel - 0.05f, p.y});
    }
    return dressing;
}

/// A hot-air balloon in stripes, its basket hanging under it.
Shape Balloon(Color stripe) {
    std::vector<Vec2> profile;
    for (int step = 0; step <= 10; ++step) {
        const float a = glm::radians(-60.0f + 240.0f * static_cast<float>(step) / 10);
        profile.push_back({std::max(0.0f, std::cos(a)) * 1.5f + 0.35f * (step < 3 ? 0 : 1), 1.8f + std::sin(a) * 1.7f});
    }
    profile.front() = {0.35f, 0.3f};
    // The last point lies on the axis, so the surface closes there.
    profile.back() = {0, profile.back().y};
    LoftOptions paint;
    paint.paint = [stripe](int, int side) { return side % 2 ? stripe : kWhite; };
    // An even number of sides lets the two colours alternate all the way round.
    Shape balloon = Lathe(profile, 12, paint);
    balloon += Box({0.5f, 0.4f, 0.5f}).Move({0, -0.35f, 0}).Paint(Rgb(0x8A5A34));
    for (const float x : {-0.22f, 0.22f}) {
        for (const float z : {-0.22f, 0.22f}) balloon += Rod({x, -0.15f, z}, {x * 1.4f, 0.35f, z * 1.4f}, 0.03f);
    }
    return balloon;
}

/// Balloons over the land, each drifting up and down to its own rhythm.
void AddBalloons(Object& map) {
    struct Flight {
        Vec3 place;
        float speed;
        Color stripe;
    };
    const Flight flights[] = {
        {{9, 7, 6}, 0.9f, Rgb(0xE4572E)},
        {{-38, 8, 24}, 1.2f, Rgb(0x2F6FB3)},
        {{34, 7.5f, -24}, 0.7f, Rgb(0x3E8E5A)},
        {{30, 8.5f, 28}, 1.05f, Rgb(0xE2A93B)},
    };
    for (size_t index = 0; index < std::size(flights); ++index) {
        const Flight& flight = flights[index];
        static std::map<size_t, MeshPtr> meshes;
        // The mesh is kept by index alone, so each stripe belongs to its place in the list.
        MeshPtr& mesh = meshes[index];
        if (!mesh) mesh = Balloon(flight.stripe).Finish();
        Object& balloon = map.AddChild("Balloon " + std::to_string(index + 1), flight.place);
        balloon.Add<MeshRenderer>(mesh, SceneryMaterial());
        auto& bobber = balloon.Add<Bobber>();
        bobber.speed = flight.speed;
        bobber.height = 0.6f;
    }
}

}  // namespace

void AddMapLand(Object& map, const MapLayout& layout) {
    static const MeshPtr ground = Ground(layout).Finish();
    map.AddChild("Land").Add<MeshRenderer>(ground, SceneryMaterial());
    uint32_t seed = 11;
    for (const MapLayout::Region& region : layout.regions) {
        static std::map<std::string, MeshPtr> meshes;
        MeshPtr& mesh = meshes[region.name];
        if (!mesh) mesh = Dressing(region, layout, seed).Finish();
        // Moves on even when the mesh is already there, so a region's seed depends on its place in
        // the list: 11, 42, 73 and so on.
        seed += 31;
        map.AddChild(region.name + " Dressing").Add<MeshRenderer>(mesh, SceneryMaterial());
        // Out at sea, off the region's outer corner, where no pin ever stands.
        const Vec2 outward = glm::sign((region.low + region.high) / 2.0f);
        // For a region centred on (30, 21) both signs are 1 and the name lands at (48, 48). A
        // centre on an axis would get no shift along the other direction's sign of 0.
        const Vec2 corner = (region.low + region.high) / 2.0f + outward * Vec2{18, 27};
        TextMesh& name = style::AddText3D(map, region.name + " Name", {corner.x, kSeaLevel + 0.1f, corner.y},
                                          ToUpper(region.name), style::HeadingText(2.2f), kWhite.WithAlpha(0.85f));
        // Laid flat to be read from above, and 0.1 over the water so that the sea does not hide
        // it.
        name.Owner().SetLocalEuler({90, 0, 0});
        name.Owner().Add<MapName>().text = name;
    }
    AddBalloons(map);
}

}  // namespace velo
