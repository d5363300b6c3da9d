#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/render/Mesh.h"

namespace velo {

/// A model in the making: coloured triangles, flat-shaded until told otherwise. Start from the solids of Solids.h,
/// chain the operations, add the pieces up and `Finish`:
///
///     Shape post = Box({0.2f, 1, 0.2f}).Move({0, 0.5f, 0}).Paint(kTimber);
///     post += Sphere(0.15f).Move({0, 1.1f, 0}).Paint(kBrass).Smooth();
///     static const MeshPtr fence = post.Repeat(10, {0, 0, 4}).Move({14, 0, 0}).Mirror().Finish();
class Shape {
public:
    struct Corner : Vertex {
        BoneWeights skin;
    };

    struct Face {
        std::array<Corner, 3> corners;
        int slot = 0;

        Vec3 Center() const { return (corners[0].position + corners[1].position + corners[2].position) / 3.f; }
        /// Along the normal, and as long as the face's area.
        Vec3 Area() const;
        Vec3 Normal() const;
    };

    /// Its corners run clockwise, seen from the front. One without area is dropped.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color = kWhite);
    /// Shaded as one flat face even when it is a little twisted.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = kWhite);

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape a, const Shape& b) { return std::move(a += b); }

    // Placing. All of these work about the origin.

    Shape& Move(Vec3 offset);
    Shape& Turn(Vec3 degrees) { return Turn(Euler(degrees)); }
    Shape& TurnX(float degrees) { return Turn(Vec3{degrees, 0, 0}); }
    Shape& TurnY(float degrees) { return Turn(Vec3{0, degrees, 0}); }
    Shape& TurnZ(float degrees) { return Turn(Vec3{0, 0, degrees}); }
    template <std::same_as<Quat> Rotation>
    Shape& Turn(Rotation rotation) {
        return Apply(glm::mat3_cast(rotation));
    }
    /// A negative factor reflects it, and it stays right side out.
    Shape& Scale(Vec3 factors);
    Shape& Scale(float factor) { return Scale(Vec3{factor}); }
    /// Lifts or lowers it to stand on y = 0.
    Shape& Ground();

    // Copying.

    /// Adds its reflection across x = 0.
    Shape& Mirror();
    /// `count` in all, each `step` on from the last.
    Shape& Repeat(int count, Vec3 step);
    /// `count` in all, evenly round an axis.
    Shape& RepeatAround(int count, Vec3 axis = kUp);
    /// Adds the faces' backs, for leaves and flags.
    Shape& TwoSided();

    // Reshaping. These leave it flat-shaded.

    Shape& Deform(const std::function<Vec3(Vec3)>& move);
    /// Scales x and z by `top` at its highest point, and less and less towards its lowest.
    Shape& Taper(Vec2 top);
    /// Shifts every point by up to `amount`, without opening cracks: for rocks and foliage.
    Shape& Roughen(float amount, uint32_t seed = 0);
    Shape& Flip();
    /// Drops faces, such as those that no camera can see.
    Shape& RemoveIf(const std::function<bool(const Face&)>& unwanted);
    Shape& RemoveUnderside();

    // Surface.

    /// Rounds the shading over edges that bend by less than `degrees`.
    Shape& Smooth(float degrees = 50);
    Shape& Paint(Color color);
    Shape& PaintIf(const std::function<bool(const Face&)>& chosen, Color color);
    Shape& PaintFaces(const std::function<Color(const Face&)>& color);
    /// Gives each corner the colour that `color` returns for it.
    Shape& PaintCorners(const std::function<Color(const Vertex&)>& color);
    /// From its lowest point to its highest.
    Shape& Gradient(Color bottom, Color top);
    /// Darkens it towards its lowest point, where less of the sky reaches.
    Shape& ShadeDownwards(float bottomFactor = 0.7f);
    /// Makes each face lighter or darker by up to `amount`.
    Shape& Mottle(float amount, uint32_t seed = 0);
    /// The material slot that draws it.
    Shape& Slot(int slot);
    Shape& SlotIf(const std::function<bool(const Face&)>& chosen, int slot);
    Shape& MapTexture(const std::function<Vec2(Vec3)>& uvAt);

    // Skinning.

    Shape& Bind(int bone);
    Shape& Bind(const std::function<BoneWeights(Vec3)>& weightsAt);

    Bounds Extent() const;
    std::span<const Face> Faces() const { return faces_; }
    /// Equal corners become one vertex.
    MeshPtr Finish() const;

private:
    Shape& Apply(const Mat3& matrix);
    Shape& Flatten();
    Shape& PaintByHeight(const std::function<Color(Color, float)>& color);

    template <class Change>
    Shape& ForEachCorner(Change change) {
        for (Face& face : faces_) {
            for (Corner& corner : face.corners) change(corner);
        }
        return *this;
    }

    std::vector<Face> faces_;
    bool skinned_ = false;
};

/// Weights that pass from one bone to another as `t` goes from 0 to 1.
BoneWeights BlendBones(int from, int to, float t);

}  // namespace velo
