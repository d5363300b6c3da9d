#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/kit/Solids.h"
#include "engine/math/Random.h"

namespace velo {

inline constexpr float kSegmentLength = 500;
inline constexpr float kRoadEdge = 14;  ///< From the centre line to the barrier.

/// The land and everything on it beside one segment, whose road runs from z = 0 to `kSegmentLength`. What is placed is
/// merged into a few meshes for each stretch, so that a stretch out of sight costs nothing.
class Roadside {
public:
    static constexpr int kStretchCount = 5;
    static constexpr float kStretchLength = kSegmentLength / kStretchCount;

    enum Layer {
        kGround,  ///< Seen from afar, and casts no shadow.
        kLarge,   ///< Seen from afar.
        kDetail,  ///< Seen from near by only.
        kLayerCount,
    };
    enum class Side { Left = -1, Both = 0, Right = 1 };

    struct Stretch {
        std::array<MeshPtr, kLayerCount> layers;
        MeshPtr distantLarge;  ///< `kLarge` with its simple models.
    };

    /// A thing that stands on y = 0, with the model to use from afar if it has a simpler one.
    struct Prop {
        Shape model, distant;

        Prop(Shape only) : model(only), distant(std::move(only)) {}
        Prop(Shape near, Shape far) : model(std::move(near)), distant(std::move(far)) {}
    };

    struct Scattering {
        int count;
        Vec2 distance;  ///< From the centre line; more of them stand near.
        Vec2 scale{0.8f, 1.3f};
        Side side = Side::Both;
        Vec2 along{0, kSegmentLength};
    };

    explicit Roadside(uint64_t seed) : random(seed) {}

    /// Lays the ground, on which everything placed afterwards stands. Segments join in any order, so its height must be
    /// the same at both ends of all of them: see `Rolling` and `Midway`.
    void LayLand(std::function<float(Vec2)> heightAt, const std::function<Color(const Shape::Face&)>& colorOf);

    void Place(Layer layer, const Prop& prop, Vec2 where, float yaw = 0, float scale = 1);
    /// One every `spacing` along the road. The prop is modelled for the right side, and mirrored for the left.
    void Line(Layer layer, const Prop& prop, float distance, float spacing, Side side = Side::Both,
              Vec2 along = {0, kSegmentLength});
    /// Draws a cross-section, given for the right side, along the road: rails, walls, wires.
    void Run(Layer layer, const Outline& section, Color color, Side side = Side::Both);
    void Scatter(Layer layer, const std::vector<Prop>& props, const Scattering& how);
    /// Later scatterings leave this circle empty.
    void KeepClear(Vec2 center, float radius) { clearings_.emplace_back(center, radius); }

    std::vector<Stretch> Finish() const;

    RandomSequence random;

private:
    void Add(Layer layer, const Shape& model, const Shape& distant, float z);

    std::function<float(Vec2)> heightAt_ = [](Vec2) { return 0.f; };
    std::vector<Vec3> clearings_;
    std::array<std::array<Shape, kLayerCount>, kStretchCount> shapes_;
    std::array<Shape, kStretchCount> distant_;
};

/// Hills in 0..1 that repeat from segment to segment.
float Rolling(Vec2 point);
/// 0 at both ends of a segment and 1 through its middle: the room that a segment has for a shape of its own.
float Midway(Vec2 point);
/// 0 up to `from` units off the centre line, easing to 1 at `to`.
float Beyond(Vec2 point, float from, float to);

}  // namespace velo
