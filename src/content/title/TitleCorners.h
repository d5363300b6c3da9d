#pragma once

namespace velo {

class Object;
class Scene;

/// How far above the bottom edge of the canvas the tops of the corner buttons stand, in canvas units.
inline constexpr float kCornerButtonsTop = 50 + 66 / 2.f;

/// The five small buttons of the title, under one root and hidden at first. The heart opens the game's store page; the
/// others send their messages to `titleManager`.
Object& AddCornerButtons(Scene& scene, Object& titleManager);

}  // namespace velo
