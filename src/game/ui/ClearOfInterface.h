#pragma once

#include <optional>

#include "engine/math/Shapes.h"

namespace velo {

class Camera;
class TextMesh;

/// Where a text in the world stands on the screen, in pixels; none when it is not wholly in front of the camera.
std::optional<Rect> ScreenArea(TextMesh& text, const Camera& camera);

/// Whether the screen's edge cuts a text of the world at that place, or something of the interface is drawn there. A
/// backdrop that dims the whole picture does not count.
bool Obstructed(const Rect& area);

/// Takes a text of the world away wherever the screen's edge would cut it or it would lie over the interface, and fades
/// it back in where it is clear again, so that it is never read over or through another text.
class ClearOfInterface {
public:
    float fadeSeconds = 0.15f;

    /// Moves on by a frame: towards being shown where the text is clear, and to hidden where it is not. Gives how much
    /// of it is shown.
    float Step(bool clear);
    /// The same, from where the camera shows the text now.
    float Step(TextMesh& text, const Camera& camera);
    /// Begins shown, or not, as the text is clear now or not.
    float Start(TextMesh& text, const Camera& camera);
    float Shown() const { return shown_; }

private:
    float shown_ = 1;
};

}  // namespace velo
