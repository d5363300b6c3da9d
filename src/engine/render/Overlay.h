#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace velo {

class Camera;

/// Flat triangles in the order in which they are drawn. Positions are screen pixels from the bottom-left; z is unused.
struct OverlayList {
    struct Batch {
        uint32_t firstIndex = 0, indexCount = 0;
        TexturePtr texture;                  ///< In place of the material's main texture, unless null.
        const Material* material = nullptr;  ///< "Transparent" when null. Only the blend of its state counts.
        std::optional<Rect> scissor;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

/// Something drawn flat on the screen: a canvas. It is asked for its triangles only when a frame is drawn.
class Overlay {
public:
    struct Placement {
        int order = 0;  ///< Higher is drawn later. With a camera, it is compared with renderers' `sortingOrder`.
        /// Null: over everything, after the last camera. Otherwise a part of that camera's picture, when the camera
        /// sees `layer`, at `distance` in front of it, so that nearer things hide it.
        const Camera* camera = nullptr;
        float distance = 1;
        int layer = 0;
    };

    virtual Placement OverlayPlacement() const = 0;
    /// The list comes empty.
    virtual void FillOverlay(OverlayList& list) = 0;

    /// Those that are shown, in the order in which they were.
    static const std::vector<Overlay*>& All() { return all_; }

protected:
    Overlay() = default;
    ~Overlay() { ShowOverlay(false); }

    void ShowOverlay(bool shown) {
        std::erase(all_, this);
        if (shown) all_.push_back(this);
    }

private:
    static inline std::vector<Overlay*> all_;
};

}  // namespace velo
