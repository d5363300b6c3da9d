/*
 * Holds a model as loose triangles whose corners each carry their own position, normal, colour,
 * texture coordinates and bone weights, and welds them into an indexed mesh at the end. The
 * chained operations edit the faces in place and return the same shape, so their order matters.
 * Deform and what is built on it reset the normals to flat, so Smooth belongs after them, and
 * painting by height uses the extent at the moment of the call. Smooth and Roughen recognise
 * shared points by their rounded place, while Finish merges only corners that match byte for byte.
 */
#include "content/kit/Shape.h"

#include <string_view>
#include <unordered_map>

#include "engine/math/Random.h"

namespace velo {
namespace {

/// The same for points that are meant to coincide.
uint64_t PlaceKey(Vec3 point) {
    uint64_t key = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Rounds to a grid of 1/2048, so small rounding errors normally vanish: 0.1 and 0.1001
        // both give 205. The offset moves the cell borders away from round values such as 0 and
        // 0.5, where tiny errors would otherwise split a point in two.
        key = key * 0x9E3779B97F4A7C15u + static_cast<uint64_t>(std::llround(point[axis] * 2048.0 + 0.37));
    }
    return key;
}

// A vector without length has no direction, so it becomes up instead of dividing by zero.
Vec3 Unit(Vec3 v) { return Length(v) > 0 ? v / Length(v) : kUp; }

// A view, not a copy: it holds only while the corner stays where it is and unchanged. Equality is
// by bits, so 0 and -0 count as different.
std::string_view BytesOf(const Shape::Corner& corner) {
    static_assert(sizeof(Shape::Corner) == sizeof(Vertex) + sizeof(BoneWeights), "padding would defeat the comparison");
    return {reinterpret_cast<const char*>(&corner), sizeof corner};
}

}  // namespace

Vec3 Shape::Face::Area() const {
    return Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position) / 2.f;
}

// Comes from the positions and ignores the corners' stored normals, so it still gives the true
// slope after Smooth.
Vec3 Shape::Face::Normal() const { return Unit(Area()); }

void Shape::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vec3 across = Cross(b - a, c - a);
    // The cross product is twice the area. Lofts lean on this check where a ring shrinks to a
    // point or two rings coincide, as half or all of a quad then vanishes.
    if (Length(across) < 1e-9f) return;
    const auto corner = [&](Vec3 position) { return Corner{{position, Unit(across), {}, color}}; };
    faces_.push_back({{corner(a), corner(b), corner(c)}});
}

void Shape::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    const size_t first = faces_.size();
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
    // Either triangle may have been dropped, so this visits whatever was added after `first`. The
    // cross product of the diagonals gives both halves the same normal.
    for (Face& face : std::span(faces_).subspan(first)) {
        for (Corner& corner : face.corners) corner.normal = Unit(Cross(c - a, d - b));
    }
}

// `other` must not be this same shape, because a vector cannot insert its own range into itself;
// Mirror and TwoSided pass a copy. One skinned part makes the whole skinned.
Shape& Shape::operator+=(const Shape& other) {
    faces_.insert(faces_.end(), other.faces_.begin(), other.faces_.end());
    skinned_ |= other.skinned_;
    return *this;
}

Shape& Shape::Move(Vec3 offset) {
    return ForEachCorner([offset](Corner& corner) { corner.position += offset; });
}

Shape& Shape::Apply(const Mat3& m) {
    // The cofactors turn normals correctly under any scale, also one of zero.
    const Mat3 forNormals{Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1])};
    ForEachCorner([&](Corner& corner) {
        corner.position = m * corner.position;
        corner.normal = Unit(forNormals * corner.normal);
    });
    // A reflection reverses the way corners run, and the cofactors then give reversed normals too.
    // Flip puts both right: mirrored in x, an up normal comes out down and is turned up again.
    return glm::determinant(m) < 0 ? Flip() : *this;
}

Shape& Shape::Scale(Vec3 factors) { return Apply({kRight * factors.x, kUp * factors.y, kForward * factors.z}); }

Shape& Shape::Ground() { return Move({0, -Extent().Min().y, 0}); }

Shape& Shape::Mirror() { return *this += Shape(*this).Scale({-1, 1, 1}); }

Shape& Shape::Repeat(int count, Vec3 step) {
    // Copied before the loop, or each pass would add everything gathered so far. A count of 1 or
    // less leaves the shape as it is.
    const Shape one = *this;
    for (int copy = 1; copy < count; ++copy) *this += Shape(one).Move(step * static_cast<float>(copy));
    return *this;
}

Shape& Shape::RepeatAround(int count, Vec3 axis) {
    const Shape one = *this;
    // Four copies stand at 0, 90, 180 and 270 degrees; 360 is left out, as it would cover the
    // first.
    for (int copy = 1; copy < count; ++copy) *this += Shape(one).Turn(AngleAxis(360.f * copy / count, axis));
    return *this;
}

Shape& Shape::TwoSided() { return *this += Shape(*this).Flip(); }

Shape& Shape::Flatten() {
    for (Face& face : faces_) {
        // The halves of a twisted quad, which AddQuad shaded as one, get separate normals here.
        for (Corner& corner : face.corners) corner.normal = face.Normal();
    }
    return *this;
}

// `move` is called for each corner by itself, so it must return the same result for the same
// point, or neighbouring faces come apart.
Shape& Shape::Deform(const std::function<Vec3(Vec3)>& move) {
    return ForEachCorner([&move](Corner& corner) { corner.position = move(corner.position); }).Flatten();
}

Shape& Shape::Taper(Vec2 top) {
    // Measured before any point moves. The scaling is about the y axis, not the shape's own
    // middle: with a `top` of 0.5, points halfway up are scaled by 0.75.
    const Bounds extent = Extent();
    return Deform([&](Vec3 point) {
        const Vec2 factor = Lerp(Vec2{1}, top, InverseLerp(extent.Min().y, extent.Max().y, point.y));
        return point * Vec3{factor.x, 1, factor.y};
    });
}

Shape& Shape::Roughen(float amount, uint32_t seed) {
    // The point's own place seeds its shift, so corners that meet move together. One running
    // sequence would give each of them a different shift and tear the surface.
    return Deform(
        [=](Vec3 point) { return point + RandomSequence(PlaceKey(point) + seed).InsideUnitSphere() * amount; });
}

Shape& Shape::Flip() {
    for (Face& face : faces_) std::swap(face.corners[1], face.corners[2]);
    return ForEachCorner([](Corner& corner) { corner.normal = -corner.normal; });
}

Shape& Shape::RemoveIf(const std::function<bool(const Face&)>& unwanted) {
    std::erase_if(faces_, unwanted);
    return *this;
}

Shape& Shape::RemoveUnderside() {
    // Within about 18 degrees of straight down.
    return RemoveIf([](const Face& face) { return face.Normal().y < -0.95f; });
}

Shape& Shape::Smooth(float degrees) {
    struct Meeting {
        Vec3 normal;
        float angle;  ///< Of the face at this corner, so that how a quad was split makes no difference.
    };
    // All normals are gathered before any is changed; otherwise the result would depend on the
    // order of the faces.
    std::unordered_map<uint64_t, std::vector<Meeting>> meetings;
    for (const Face& face : faces_) {
        for (size_t at = 0; at < 3; ++at) {
            const Vec3 point = face.corners[at].position;
            const float angle =
                Angle(face.corners[(at + 1) % 3].position - point, face.corners[(at + 2) % 3].position - point);
            meetings[PlaceKey(point)].push_back({face.corners[at].normal, angle});
        }
    }
    // A greater cosine means a smaller angle. At 50 degrees the limit is about 0.64, so the sides
    // of a 12-sided cylinder, 30 degrees apart (0.87), blend, while the edges of a box (0) stay
    // sharp.
    const float least = std::cos(Radians(degrees));
    return ForEachCorner([&](Corner& corner) {
        Vec3 sum;
        for (const Meeting& other : meetings[PlaceKey(corner.position)]) {
            if (Dot(other.normal, corner.normal) >= least) sum += other.normal * other.angle;
        }
        corner.normal = Unit(sum);
    });
}

Shape& Shape::Paint(Color color) {
    return ForEachCorner([color](Corner& corner) { corner.color = color; });
}

Shape& Shape::PaintIf(const std::function<bool(const Face&)>& chosen, Color color) {
    for (Face& face : faces_) {
        if (!chosen(face)) continue;
        for (Corner& corner : face.corners) corner.color = color;
    }
    return *this;
}

Shape& Shape::PaintFaces(const std::function<Color(const Face&)>& color) {
    for (Face& face : faces_) {
        const Color chosen = color(face);
        for (Corner& corner : face.corners) corner.color = chosen;
    }
    return *this;
}

Shape& Shape::PaintCorners(const std::function<Color(const Vertex&)>& color) {
    return ForEachCorner([&color](Corner& corner) { corner.color = color(corner); });
}

Shape& Shape::PaintByHeight(const std::function<Color(Color, float)>& color) {
    const Bounds extent = Extent();
    // Passes the present colour along with a height from 0 to 1, so ShadeDownwards builds on
    // earlier paint while Gradient replaces it.
    return PaintCorners([&](const Vertex& corner) {
        return color(corner.color, InverseLerp(extent.Min().y, extent.Max().y, corner.position.y));
    });
}

Shape& Shape::Gradient(Color bottom, Color top) {
    return PaintByHeight([=](Color, float height) { return Lerp(bottom, top, height); });
}

Shape& Shape::ShadeDownwards(float bottomFactor) {
    return PaintByHeight([=](Color color, float height) { return color.Shaded(Lerp(bottomFactor, 1, height)); });
}

Shape& Shape::Mottle(float amount, uint32_t seed) {
    RandomSequence random(seed);
    for (Face& face : faces_) {
        // One draw for each face in stored order, so the pattern depends on that order as well as
        // on the seed, and the two halves of a quad differ.
        const float factor = 1 + random.Float(-amount, amount);
        for (Corner& corner : face.corners) corner.color = corner.color.Shaded(factor);
    }
    return *this;
}

Shape& Shape::Slot(int slot) {
    return SlotIf([](const Face&) { return true; }, slot);
}

// Finish uses the slot as an index, so it must not be negative.
Shape& Shape::SlotIf(const std::function<bool(const Face&)>& chosen, int slot) {
    for (Face& face : faces_) {
        if (chosen(face)) face.slot = slot;
    }
    return *this;
}

Shape& Shape::MapTexture(const std::function<Vec2(Vec3)>& uvAt) {
    return ForEachCorner([&uvAt](Corner& corner) { corner.uv = uvAt(corner.position); });
}

Shape& Shape::Bind(int bone) {
    return Bind([bone](Vec3) { return BlendBones(bone, bone, 0); });
}

// The weights follow from where the corners are now; moving the shape afterwards does not change
// them.
Shape& Shape::Bind(const std::function<BoneWeights(Vec3)>& weightsAt) {
    skinned_ = true;
    return ForEachCorner([&weightsAt](Corner& corner) { corner.skin = weightsAt(corner.position); });
}

Bounds Shape::Extent() const {
    // Starts from a real corner, so a shape far from the origin is not stretched to include it. An
    // empty shape gives a box of no size at the origin.
    Vec3 min = faces_.empty() ? kZero : faces_.front().corners[0].position, max = min;
    for (const Face& face : faces_) {
        for (const Corner& corner : face.corners) {
            min = glm::min(min, corner.position);
            max = glm::max(max, corner.position);
        }
    }
    return Bounds::FromCorners(min, max);
}

MeshPtr Shape::Finish() const {
    auto mesh = std::make_shared<Mesh>();
    // The keys look into `faces_`, which does not change during this call.
    std::unordered_map<std::string_view, uint32_t> indices(faces_.size() * 3);
    for (const Face& face : faces_) {
        const auto slot = static_cast<size_t>(face.slot);
        // Slots that were skipped stay as empty lists: slots 0 and 2 give three submeshes.
        if (slot >= mesh->submeshes.size()) mesh->submeshes.resize(slot + 1);
        for (const Corner& corner : face.corners) {
            // A new corner takes the next free index and a known one keeps its first, so the six
            // corners of a plain quad share four vertices. Slots share vertices too, as the slot
            // is not part of the key.
            const auto [entry, isNew] = indices.try_emplace(BytesOf(corner), mesh->vertices.size());
            if (isNew) mesh->vertices.push_back(corner);
            // Added together with the vertex, so both lists keep the same indices.
            if (isNew && skinned_) mesh->skin.push_back(corner.skin);
            mesh->submeshes[slot].push_back(entry->second);
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

BoneWeights BlendBones(int from, int to, float t) {
    // Eases in and out: t = 0.25 gives the second bone about 0.16. The weights add up to 1, and
    // bone numbers must fit in 8 bits.
    t = SmoothStep(0, 1, t);
    return {{static_cast<uint8_t>(from), static_cast<uint8_t>(to)}, {1 - t, t}};
}

}  // namespace velo
