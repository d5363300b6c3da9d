#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Shapes.h"

namespace velo {

class Camera;
class TextMesh;

/// Where a text in the world stands on the screen, in pixels; none when it is not wholly in front of the camera.
std::optional<Rect> ScreenArea(TextMesh& text, const Camera& camera);

/// Whether the screen's edge cuts a text of the world at that place, or something of the interface is drawn there. A
/// backdrop that dims the whole picture does not count.
bool Obstructed(const Rect& area);

/// Takes a text of the world away wherever the screen's edge would cut it, or it would lie over the interface or over
/// a text of the world that stands higher, and fades it back in where it is clear again, so that it is never read over
/// or through another text. The texts of a higher standing must take their turn first in a frame.
class ClearOfInterface {
public:
    /// Lowest first: a power-up's label gives way to a rider's name, and that to the words of a close call.
    enum class Standing { Label, Name, Message };

    explicit ClearOfInterface(Standing standing) : standing_(standing) {}
    ClearOfInterface(const ClearOfInterface&) = delete;
    ClearOfInterface& operator=(const ClearOfInterface&) = delete;
    ~ClearOfInterface() { Leave(); }

    float fadeSeconds = 0.15f;

    /// From now on, the texts of a lower standing keep clear of this one while it is drawn.
    void Enter(TextMesh& text);
    void Leave();

    /// Moves on by a frame: towards being shown where the text is clear, and to hidden where it is not. Gives how much
    /// of it is shown.
    float Step(bool clear);
    /// The same, from where the camera shows the text now.
    float Step(TextMesh& text, const Camera& camera) { return Step(IsClear(text, camera)); }
    /// Begins again: its next step shows it at once where the text is clear, and not at all where it is not. A text
    /// that is spawned inside a physics step is thus first measured with the frame, after its words have changed.
    void Restart() { restarting_ = true; }
    float Shown() const { return shown_; }

private:
    bool IsClear(TextMesh& text, const Camera& camera) const;

    static inline std::vector<ClearOfInterface*> entered_;

    Standing standing_;
    Ref<TextMesh> text_;  ///< While entered.
    float shown_ = 1;
    bool restarting_ = false;
};

}  // namespace velo
