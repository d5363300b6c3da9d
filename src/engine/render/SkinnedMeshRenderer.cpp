/*
 * Bends a mesh by giving a matrix for each bone, from the mesh's space to the world's axes about
 * the owner's position. `SetBones` records the rest pose, and `PoseBones` combines it with where
 * the bones are now. Bounds and geometry each pose the bones afresh, so neither relies on the
 * other having run.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <stdexcept>

#include "engine/scene/Object.h"

namespace velo {
namespace {

Mat4 PoseFrom(const Object& object, const PreciseVec3& origin) {
    Mat4 pose{object.Basis()};
    // The origin is subtracted before narrowing to floats, which keeps small offsets exact far
    // from the world's origin.
    pose[3] = Vec4{Vec3{object.PrecisePosition() - origin}, 1};
    return pose;
}

// A vertex widens the box of each bone that has weight on it. A bone that moves nothing keeps no
// box, and is skipped in the bounds.
std::vector<std::optional<Bounds>> MeasureReach(const Mesh& mesh, size_t boneCount) {
    std::vector<std::optional<Bounds>> reach(boneCount);
    for (size_t vertex = 0; vertex < mesh.skin.size(); ++vertex) {
        const Bounds point{mesh.vertices[vertex].position, {}};
        const auto& [bones, weights] = mesh.skin[vertex];
        for (size_t index = 0; index < bones.size(); ++index) {
            if (weights[index] <= 0 || bones[index] >= boneCount) continue;
            std::optional<Bounds>& box = reach[bones[index]];
            box = box ? box->Including(point) : point;
        }
    }
    return reach;
}

}  // namespace

void SkinnedMeshRenderer::SetBones(std::vector<Ref<Object>> bones) {
    if (bones.size() > kMaxBones) throw std::logic_error(fmt::format("\"{}\" has too many bones", Owner().Name()));
    bones_ = std::move(bones);
    bindPoses_.clear();
    const PreciseVec3& origin = Owner().PrecisePosition();
    for (const Ref<Object>& bone : bones_) {
        // At rest the bone's pose cancels its own inverse in `PoseBones`, which leaves just the
        // owner's pose.
        bindPoses_.push_back(glm::inverse(PoseFrom(*bone, origin)) * PoseFrom(Owner(), origin));
    }
    // The boxes are sorted by bone, so a new list needs them measured again.
    measured_ = nullptr;
}

void SkinnedMeshRenderer::ReplaceBones(std::vector<Ref<Object>> bones) {
    if (bones.size() != bones_.size()) {
        throw std::logic_error(fmt::format("\"{}\" was given a skeleton of another build", Owner().Name()));
    }
    // Bind poses and boxes are kept, so each index must mean the same bone as before.
    bones_ = std::move(bones);
}

void SkinnedMeshRenderer::PoseBones() {
    posed_.resize(bones_.size());
    for (size_t index = 0; index < bones_.size(); ++index) {
        const Object* bone = bones_[index];
        // A bone that is gone leaves its vertices where the unbent mesh would have them.
        posed_[index] = bone ? PoseFrom(*bone, Owner().PrecisePosition()) * bindPoses_[index] : Mat4{Owner().Basis()};
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() {
    const MeshPtr& mesh = GetMesh();
    if (mesh && mesh != measured_) {
        reach_ = MeasureReach(*mesh, bones_.size());
        measured_ = mesh;
    }
    PoseBones();
    std::optional<Bounds> whole;
    for (size_t index = 0; index < std::min(reach_.size(), posed_.size()); ++index) {
        if (!reach_[index]) continue;
        const Bounds part = reach_[index]->Transformed(Mat3{posed_[index]}, posed_[index][3]);
        whole = whole ? whole->Including(part) : part;
    }
    return whole ? Bounds{whole->center + Owner().Position(), whole->extents} : MeshRenderer::WorldBounds();
}

Geometry SkinnedMeshRenderer::GeometryFor(const Viewpoint& viewpoint) {
    Geometry geometry = MeshRenderer::GeometryFor(viewpoint);
    if (!geometry.kept || (*geometry.kept)->skin.empty() || bones_.empty()) return geometry;
    PoseBones();
    // The bone matrices already contain the owner's basis, which would otherwise count twice.
    geometry.basis = Mat3{1};
    geometry.bones = posed_;
    return geometry;
}

}  // namespace velo
