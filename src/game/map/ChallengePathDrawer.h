#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/frame/Script.h"

namespace velo {

class BezierPath;
class LineRenderer;

/// Draws its challenge path as a flat road along the curve of the object's `BezierPath`. Hidden until the pins of the
/// path are shown.
class ChallengePathDrawer : public Script {
public:
    MaterialPtr challengePathMat;
    Color viewColor = kWhite;  ///< Until it is first shown.
    float width = 0.75f;
    Ref<LineRenderer> lineRenderer;

    void Show();
    void Hide();

private:
    void OnStart() override;
};

}  // namespace velo
