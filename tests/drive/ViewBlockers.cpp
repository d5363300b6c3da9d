#include "drive/ViewBlockers.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/frame/GameState.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/Player.h"
#include "game/rider/Ragdoll.h"
#include "game/world/Car.h"
#include "game/world/Hazard.h"
#include "game/world/Roadblock.h"

namespace velo::drive {
namespace {

/// Sight lines across and up the picture, one for each sample of it.
constexpr int kColumns = 32, kRows = 18;
/// Where a camera shows no rider: how far in front of it something counts, in units.
constexpr float kFirstUnits = 3;
/// Larger than this across, in units, a box is a piece of the land or the road, which stands round everything.
constexpr float kLargest = 40;
/// Above the wheels' height, in units: the middle of a rider on its bike.
constexpr float kRiderMiddle = 1;
/// From a rider's middle to its sides and to its head and wheels, in units, about: the lines of sight that, cut,
/// would hide it.
constexpr Vec2 kRiderReach{0.3f, 0.6f};

constexpr float kNowhere = std::numeric_limits<float>::infinity();

/// How far along the line from `eye` it enters the box; 0 from inside it.
float Entry(const Bounds& box, Vec3 eye, Vec3 direction) {
    float enter = 0, leave = kNowhere;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.center[axis] - box.extents[axis] - eye[axis];
        const float high = box.center[axis] + box.extents[axis] - eye[axis];
        if (direction[axis] == 0) {
            if (low > 0 || high < 0) return kNowhere;
            continue;
        }
        float near = low / direction[axis], far = high / direction[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? enter : kNowhere;
}

bool Opaque(const MaterialPtr& material) {
    return material && material->state.queue < kTransparentQueue && material->state.blend == Blend::Opaque;
}

/// How far along the line from `eye` it first meets one of the mesh's opaque triangles, in the units of `direction`.
float Entry(const Mesh& mesh, const std::vector<MaterialPtr>& materials, Vec3 eye, Vec3 direction) {
    float nearest = kNowhere;
    for (size_t submesh = 0; submesh < std::min(mesh.submeshes.size(), materials.size()); ++submesh) {
        if (!Opaque(materials[submesh])) continue;
        const std::vector<uint32_t>& triangles = mesh.submeshes[submesh];
        for (size_t first = 0; first + 2 < triangles.size(); first += 3) {
            const Vec3 a = mesh.vertices[triangles[first]].position;
            const Vec3 ab = mesh.vertices[triangles[first + 1]].position - a;
            const Vec3 ac = mesh.vertices[triangles[first + 2]].position - a;
            const Vec3 across = Cross(direction, ac);
            const float determinant = Dot(ab, across);
            if (std::abs(determinant) < 1e-12f) continue;
            const Vec3 from = eye - a;
            const float u = Dot(from, across) / determinant;
            if (u < 0 || u > 1) continue;
            const Vec3 up = Cross(from, ab);
            const float v = Dot(direction, up) / determinant;
            if (v < 0 || u + v > 1) continue;
            const float along = Dot(ac, up) / determinant;
            if (along >= 0) nearest = std::min(nearest, along);
        }
    }
    return nearest;
}

/// Where the sight line from the camera, `eye` being the camera's place less the renderer's origin, first meets what
/// is drawn of the renderer: its triangles where it is a mesh, else its box.
float Entry(Renderer& renderer, const Bounds& box, const PreciseVec3& eye, Vec3 direction) {
    const float boxEntry = Entry(box, kZero, direction);
    auto* meshes = dynamic_cast<MeshRenderer*>(&renderer);
    if (!meshes || boxEntry == kNowhere) return boxEntry;
    const Geometry geometry = meshes->GeometryFor({.position = eye});
    if (!geometry.kept || !*geometry.kept) return boxEntry;
    // In the mesh's own space, with the line's length kept in the world's units.
    const Mat3 toMesh = glm::inverse(geometry.basis);
    return Entry(**geometry.kept, renderer.SharedMaterials(), toMesh * Vec3(eye - geometry.origin), toMesh * direction);
}

/// What a renderer is a part of: a vehicle, hazard or roadblock of the road's pools, or else its topmost object.
const Object& ThingOf(const Object& part) {
    if (const Car* car = part.GetInParent<Car>()) return car->Owner();
    if (const Hazard* hazard = part.GetInParent<Hazard>()) return hazard->Owner();
    if (const Roadblock* roadblock = part.GetInParent<Roadblock>()) return roadblock->Owner();
    return const_cast<Object&>(part).Root();
}

/// A mesh with something opaque: no particles, lines or trails, and no glass alone.
bool Solid(const Renderer& renderer) {
    if (!dynamic_cast<const MeshRenderer*>(&renderer) && !dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        return false;
    }
    return std::ranges::any_of(renderer.SharedMaterials(), Opaque);
}

/// The rider that the game's camera follows: the roots of what is drawn of it, and points that outline it.
struct Subject {
    const Object* rider = nullptr;
    const Object* ragdoll = nullptr;
    std::array<PreciseVec3, 5> outline;  ///< Its middle first.
};

std::optional<Subject> Followed(const Camera& camera) {
    const Player* rider = GameCamera::i()->FollowPlayer().Get();
    if (!rider) rider = GameState::i().Player.Get();
    if (!rider) return std::nullopt;
    Subject subject{.rider = &const_cast<Object&>(rider->Owner()).Root()};
    PreciseVec3 middle = rider->Owner().PrecisePosition() + PreciseVec3(kUp * kRiderMiddle);
    const Ragdoll* ragdoll = rider->RiderRagdoll().Get();
    if (ragdoll && ragdoll->Owner().ActiveInHierarchy() && ragdoll->bipedTransform) {
        subject.ragdoll = &const_cast<Object&>(ragdoll->Owner()).Root();
        middle = ragdoll->bipedTransform->PrecisePosition();
    }
    // Across and up the picture from its middle.
    const Vec3 across = camera.Owner().TransformDirection(kRight) * kRiderReach.x;
    const Vec3 up = camera.Owner().TransformDirection(velo::kUp) * kRiderReach.y;
    subject.outline = {middle, middle + PreciseVec3(across), middle - PreciseVec3(across), middle + PreciseVec3(up),
                       middle - PreciseVec3(up)};
    return subject;
}

/// What is drawn of one thing, as its renderers.
struct Thing {
    const Object* root;
    std::vector<Renderer*> parts;
};

/// The things drawn above 0.1 opacity, but for the followed rider's own and the pieces of the land and the road.
std::vector<Thing> DrawnThings(const Camera& camera, const std::optional<Subject>& subject) {
    std::vector<Thing> things;
    for (Renderer* renderer : Renderer::All()) {
        const Object& part = renderer->Owner();
        if (!(camera.cullingMask & MaskOf(part.Layer())) || renderer->opacity <= 0.1f || !Solid(*renderer)) continue;
        const Object& root = ThingOf(part);
        if (subject && (&root == subject->rider || &root == subject->ragdoll)) continue;
        if (glm::any(glm::greaterThan(renderer->WorldBounds().extents * 2.f, Vec3{kLargest}))) continue;
        auto thing = std::ranges::find(things, &root, &Thing::root);
        if (thing == things.end()) thing = things.insert(things.end(), {&root, {}});
        thing->parts.push_back(renderer);
    }
    return things;
}

/// Where the line from `eye` along `direction` first meets what is drawn of the thing.
float Entry(const Thing& thing, const PreciseVec3& eye, Vec3 direction) {
    float nearest = kNowhere;
    for (Renderer* part : thing.parts) {
        Bounds box = part->WorldBounds();
        box.center = Vec3(PreciseVec3(box.center) - eye);
        nearest = std::min(nearest, Entry(*part, box, eye, direction));
    }
    return nearest;
}

}  // namespace

Value Blockers(const Driver&) {
    Value names = Value::array();
    const Camera* camera = GameCamera::Exists() ? GameCamera::i()->MainCamera().Get() : nullptr;
    if (!camera || !camera->ActiveAndEnabled() || camera->orthographic) return names;
    const PreciseVec3& eye = camera->Owner().PrecisePosition();
    const std::optional<Subject> followed = Followed(*camera);
    // Nothing stands between a camera and the rider whose eyes it is. Else a rider counts where it is on the picture,
    // and where it is not, what is close to the camera does.
    if (followed && glm::distance(followed->outline[0], eye) <= kFirstUnits) return names;
    std::optional<Subject> subject = followed;
    if (subject) {
        const Vec3 seen = camera->WorldToViewportPoint(Vec3(subject->outline[0]));
        if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1 || seen.z <= 0) subject.reset();
    }
    const float reach = subject ? static_cast<float>(glm::distance(subject->outline[0], eye)) : kFirstUnits;

    for (const Thing& thing : DrawnThings(*camera, followed)) {
        // Between: it cuts most of the sight lines from the camera to the subject before they reach it.
        const auto cuts = [&](const PreciseVec3& point) {
            const Vec3 sight(point - eye);
            return Entry(thing, eye, Normalized(sight)) < Length(sight);
        };
        if (subject && 2 * std::ranges::count_if(subject->outline, cuts) < std::ssize(subject->outline)) continue;
        int covered = 0;
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                const Vec2 at{(static_cast<float>(column) + 0.5f) / kColumns, (static_cast<float>(row) + 0.5f) / kRows};
                const Vec3 sight = Normalized(Vec3(PreciseVec3(camera->ViewportToWorldPoint({at, 1})) - eye));
                if (Entry(thing, eye, sight) < reach) ++covered;
            }
        }
        if (4 * covered > kColumns * kRows) names.push_back(thing.root->Name());
    }
    return names;
}

}  // namespace velo::drive
