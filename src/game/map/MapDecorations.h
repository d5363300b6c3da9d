#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "game/frame/Script.h"

namespace velo {

class Camera;
class CanvasImage;
class Label;
class TextMesh;

/// A ring that grows along its curve and fades out, once every `duration` seconds, to draw the eye to a pin.
class MapPinGlow : public Script {
public:
    Ref<CanvasImage> image;
    Curve scaleCurve{{0, 1}, {1, 1}};
    float duration = 2;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 startScale_{1};
    Color color_ = kWhite;  ///< As built; it fades from this to clear.
};

/// Rises and sinks over the height it was built at, like a boat at anchor. It stands still while no camera shows
/// its layer, as in a run, and is where the time puts it in the first frame that one does.
class Bobber : public Script {
public:
    float speed = 1;
    float height = 1;

private:
    void OnCreate() override;
    // Late, so that a map shown by anything in the frame is already seen.
    void OnLateFrame() override;

    float startYPos_ = 0;
};

/// A name written on the land, such as a region's, which fades where it comes under the interface over the map.
class MapName : public Script {
public:
    Ref<TextMesh> text;

    /// Draws it at that share of the opacity that it was built with.
    void Show(float share);
    /// Where it stands on the screen, as fractions of it from bottom-left.
    Rect ScreenRect(const Camera& camera) const;

private:
    std::optional<float> opacity_;  ///< As built.
};

/// A word or two on a pin, such as what it costs.
class MapBadgeUI : public Script {
public:
    Ref<Label> text;
};

}  // namespace velo
