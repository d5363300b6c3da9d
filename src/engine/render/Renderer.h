#pragma once

#include <span>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace velo {

/// The `Component::Order` of effects that must see where everything has ended up in this frame.
inline constexpr int kAfterMovement = 10000;

/// Where a picture is taken from.
struct Viewpoint {
    PreciseVec3 position;
    Quat rotation;
    bool orthographic = false;
};

/// What a renderer gives to be drawn; it lasts until the renderer is next asked. With neither mesh, nothing is drawn.
struct Geometry {
    const MeshPtr* kept = nullptr;   ///< Uploaded once.
    const Mesh* streamed = nullptr;  ///< Uploaded each time.
    PreciseVec3 origin;
    Mat3 basis{1};
    std::span<const Mat4> bones;  ///< From the mesh's space to the world's, less `origin`.
};

/// Something that cameras draw while it is enabled and its object is active.
class Renderer : public Component {
public:
    bool castShadows = true;  ///< Only what is opaque, or at least half so, ever does.
    bool receiveShadows = true;
    /// Among transparent things and a camera's overlays, higher is drawn later, whatever the distance.
    int sortingOrder = 0;
    /// Not drawn when all of it is further than this from the camera; 0 for no limit.
    float cullDistance = 0;
    /// Below 1 it is drawn see-through at this opacity, among transparent things: only its nearest surface shows, and
    /// what is opaque of it only from the front, so that nothing inside it does. Its materials are let fade
    /// (`Material::LetFade`) before, or a software renderer stalls on the first frame that draws it so. At 0 nothing of
    /// it is drawn, its shadow included.
    float opacity = 1;
    /// See-through renderers of one group other than 0 are drawn as one thing, whose nearest surface alone shows:
    /// the parts of a vehicle, for instance.
    int seeThroughGroup = 0;

    /// One for each submesh. A submesh without one is not drawn.
    const std::vector<MaterialPtr>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    /// Changing it changes every renderer that uses it. Null when the slot is empty.
    MaterialPtr SharedMaterial(size_t slot = 0) const { return slot < materials_.size() ? materials_[slot] : nullptr; }
    void SetSharedMaterial(MaterialPtr material, size_t slot = 0);
    /// This renderer's own copy, made at the first call. An empty slot throws.
    Material& OwnMaterial(size_t slot = 0);

    virtual Bounds WorldBounds() = 0;
    /// Called just before drawing, and only for what may be seen.
    virtual Geometry GeometryFor(const Viewpoint& viewpoint) = 0;

    /// Those that are active and enabled, in no particular order.
    static const std::vector<Renderer*>& All() { return all_; }

protected:
    /// A subclass that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Renderer*> all_;

    std::vector<MaterialPtr> materials_;
    std::vector<bool> owned_;
    size_t place_ = 0;  ///< In `all_`.
};

}  // namespace velo
