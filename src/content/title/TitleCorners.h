#pragma once

namespace velo {

class Object;
class Scene;

/// The five small buttons of the title, under one root and hidden at first. The heart opens the game's store page; the
/// others send their messages to `titleManager`.
Object& AddCornerButtons(Scene& scene, Object& titleManager);

}  // namespace velo
