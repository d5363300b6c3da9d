#pragma once

#include <span>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/ui/Graphic.h"

namespace velo {

/// Turns graphics into few draw calls: each joins an earlier batch of its kind if nothing in between overlaps it.
class CanvasBatcher {
public:
    void Fill(OverlayList& list, std::span<const PlacedGraphic> graphics);

private:
    struct Member {
        Rect covered;
        uint32_t firstVertex, vertexCount;
    };
    struct Group {
        OverlayList::Batch batch;
        std::vector<Member> members;
    };

    void Add(OverlayList& list, const PlacedGraphic& placed);
    Group& GroupFor(OverlayList::Batch kind, const Rect& covered);

    std::vector<Group> groups_;  ///< Those from `used_` on are kept for their memory.
    size_t used_ = 0;
};

}  // namespace velo
