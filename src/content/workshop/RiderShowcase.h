#pragma once

namespace velo {

class Camera;
class Scene;

/// A grey floor under a sun and a pale sky, and the main camera, for looking at a model.
Camera& AddStudio(Scene& scene);

/// The scene "Rider Showcase": every rider on a bike as a results stage shows them, in turn from
/// behind and from the front.
void RegisterRiderShowcase();

}  // namespace velo
