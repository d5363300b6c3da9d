#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/math/Vector.h"

namespace velo {

class Camera;
class Control;
class Object;

// What a player could read and press at this moment, for tests. Positions are pixels from the bottom-left corner.

struct VisibleText {
    std::string text;  ///< Without markup.
    Vec2 position;     ///< The middle of the part that is on the screen.
    Object* object;
    bool whole;     ///< None of it runs past an edge of the screen, though something may hide a part.
    Rect area;      ///< The part that is on the screen.
    float opacity;  ///< Of its letters, their canvas's fading included.
    /// A 3D text whose letters run from right to left on the screen, or that is seen from behind.
    bool mirrored = false;
    const Camera* camera = nullptr;  ///< The one that draws a 3D text; none for a label.
};

struct CoveredText {
    VisibleText text;
    const Object* cover;  ///< What hides the most of it.
};

struct TapTarget {
    Object* object;  ///< The control's.
    Vec2 position;   ///< A tap here reaches it.
    bool whole;      ///< None of it runs past an edge of the screen.
    /// Round all that takes a tap on it, anticlockwise: on a canvas the box around its graphics and its own children's,
    /// as far as they are on the screen; a 3D control's box as the camera sees it. Empty when it has no area.
    std::vector<Vec2> outline;
};

/// Every label and 3D text that is active, enabled, not blank, not transparent, and on the screen through a canvas or
/// a camera, judged by the foremost camera that draws it; the foremost first. One that something opaque is drawn over
/// (see `ScreenCover`) counts while any of it is left to be seen.
std::vector<VisibleText> DrawnTexts();

/// Those of the drawn texts that read as they should: a 3D text only from its front.
std::vector<VisibleText> VisibleTexts();

/// What `CoveredTexts` does not count.
struct CoverRules {
    /// Whether a thing drawn with that box around it on the screen is a dim, a fade or the ground of a whole screen:
    /// what it is drawn over is behind that screen, and not judged, and it covers nothing itself.
    std::function<bool(const Object& thing, const Rect& area)> backdrop;
    /// The control that a text belongs to, whose own parts never cover it; null for none.
    std::function<const Object*(const Object& text)> controlOf;
};

/// The visible texts drawn more opaque than `faded`, and not behind a backdrop, of which more than `share` of the box
/// lies under something, not a text, that is drawn after them and lets less than half of what is behind it through;
/// the foremost first. A text of the world is judged against the pictures and canvases drawn after its camera's, not
/// against the world's own things in front of it.
std::vector<CoveredText> CoveredTexts(float faded, float share, const CoverRules& rules);

/// Whether a control that a tap at that pixel reaches would still refuse it, as a handler that looks at what else lies
/// there may.
using RefusesTap = std::function<bool(const Control&, Vec2 pixel)>;

/// The buttons, toggles and sliders of the canvases that are interactable and not wholly covered; the foremost first.
/// Each at a point that it does not refuse.
std::vector<TapTarget> TapTargets(const RefusesTap& refuses = {});

}  // namespace velo
