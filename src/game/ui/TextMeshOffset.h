#pragma once

#include "game/frame/Script.h"

namespace velo {

class TextMesh;

enum class OffsetSide { LeftBottom = 0, LeftCenter = 1, RightBottom = 2, RightCenter = 3 };

/// Keeps its object beside a 3D text, however long that is.
class TextMeshOffset : public Script {
public:
    Ref<TextMesh> parentText;
    OffsetSide side = OffsetSide::LeftBottom;
    Vec3 offset;               ///< World units along the text's axes.
    bool immediately = false;  ///< Also when it starts.
    /// The first of these that is off keeps the object where it is along that axis.
    bool offsetX = true, offsetY = true, offsetZ = true;

    void Offset();

private:
    void OnStart() override {
        if (immediately) Offset();
    }
    void OnLateFrame() override { Offset(); }
};

}  // namespace velo
